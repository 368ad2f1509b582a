// A dictionary that can be stored as two parallel lists.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace lantern::Veldrin::CsvTools {

template <class K, class V>
class SerializableDictionary : public std::map<K, V, std::less<>> {
 public:
  void BeforeStoring() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Goes as far as the shorter list. Of a repeated key the last value stays.
  void AfterLoading() {
    this->clear();
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
      this->insert_or_assign(keys[i], values[i]);
  }

  std::vector<K> keys;
  std::vector<V> values;
};

using StringIntDictionary = SerializableDictionary<std::string, int>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;

}  // namespace lantern::Veldrin::CsvTools
