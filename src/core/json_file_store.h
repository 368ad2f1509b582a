// Keeps a record, or a list of records, as a JSON file in the data folder, plain or scrambled.
//
// A file that cannot be read or written throws std::runtime_error, and one that does not parse
// throws the JSON library's error. Either way the file stays as it was. Record types and the `Json`
// parameters are as in json_helper.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/encrypt_helper.h"
#include "core/json_helper.h"

namespace lantern::SavingDataWithJson {
namespace detail {

std::string InDataFolder(std::string_view path);
bool Exists(const std::string& file);
std::string Read(const std::string& file);
void Write(const std::string& file, std::string_view text);

}  // namespace detail

// The only one that takes its path as it stands.
template <class T, class Json = nlohmann::ordered_json>
void SaveAsset(const T& record, const std::string& path) {
  detail::Write(path, Json(record).dump());
}

template <class T>
void SaveData(const T& record, std::string_view path) {
  SaveAsset(record, detail::InDataFolder(path));
}

template <class T, class Json = nlohmann::ordered_json>
void SaveDataWithEncrypt(const T& record, std::string_view path) {
  detail::Write(detail::InDataFolder(path), EncryptHelper::EncryptString(Json(record).dump()));
}

template <class T, class Json = nlohmann::ordered_json>
T LoadData(std::string_view path) {
  return Json::parse(detail::Read(detail::InDataFolder(path))).template get<T>();
}

template <class T, class Json = nlohmann::ordered_json>
T LoadDataWithEncrypt(std::string_view path) {
  const std::string text = EncryptHelper::DecryptString(detail::Read(detail::InDataFolder(path)));
  return Json::parse(text).template get<T>();
}

template <class T>
void SaveListData(const std::vector<T>& list, std::string_view path) {
  SaveData(JsonHelper::Wrapper<T>{list}, path);
}

template <class T>
void SaveListDataWithEncrypt(const std::vector<T>& list, std::string_view path) {
  SaveDataWithEncrypt(JsonHelper::Wrapper<T>{list}, path);
}

template <class T>
std::vector<T> LoadListData(std::string_view path) {
  return LoadData<JsonHelper::Wrapper<T>>(path).Items;
}

// For a missing file these two write `defaultValue`, and still give an empty list this once.
template <class T>
std::vector<T> LoadListData(std::string_view path, const std::vector<T>& defaultValue) {
  if (detail::Exists(detail::InDataFolder(path))) return LoadListData<T>(path);
  SaveListData(defaultValue, path);
  return {};
}

template <class T>
std::vector<T> LoadListDataWithDecrypt(std::string_view path, const std::vector<T>& defaultValue) {
  if (detail::Exists(detail::InDataFolder(path)))
    return LoadDataWithEncrypt<JsonHelper::Wrapper<T>>(path).Items;
  SaveListDataWithEncrypt(defaultValue, path);
  return {};
}

}  // namespace lantern::SavingDataWithJson
