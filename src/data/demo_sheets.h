// Two tables that demonstrate reloading from a published spreadsheet. The game reads neither, and
// every start begins with their built-in rows.
#pragma once

#include <string>
#include <vector>

#include "data/sheet.h"
#include "data/sheet_reload.h"
#include "engine/math.h"

namespace lantern::DataTypes {

// A column of every kind.
struct AllFormats {
  enum class eType { leather, wood };

  std::string name;
  int age = 0;
  float threshold = 0;
  Vec2 pos{0};
  Vec3 dimension{0};
  eType type = eType::leather;
  bool doLike = false;
  // A reload leaves this clear and `textPieces` empty, whatever the cells hold.
  Color color = kClear;
  std::vector<float> numbers;
  std::vector<std::string> textPieces;
};

struct People {
  enum class eId { Mabel, Tobias };

  eId id = eId::Mabel;
  float _decimal = 0;
  int number = 0;
};

class SheetAllFormats final : public DBTypes::KeyedSheet<AllFormats, &AllFormats::name>,
                              public LiveSheet {
 public:
  SheetAllFormats();

  AllFormats& Hazel() { return (*this)[0]; }
  AllFormats& Otto() { return (*this)[1]; }
  AllFormats& empty() { return (*this)[2]; }

 private:
  void TakeRows(const CellsFeed& feed) override;
};

class SheetPeople final : public DBTypes::Sheet<People>, public LiveSheet {
 public:
  SheetPeople();

 private:
  void TakeRows(const CellsFeed& feed) override;
};

namespace Data {

SheetPeople& people();
SheetAllFormats& allFormats();
// Calls back once, when both tables have their new rows.
void Reload(Callback onCallLoaded = {});

}  // namespace Data
}  // namespace lantern::DataTypes
