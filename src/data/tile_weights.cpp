/*
 * Fills the weight sheet with a single built-in row, which must stay first because DEFAULT() reads
 * it by position.
 */
#include "data/tile_weights.h"

namespace lantern::DBTypes {
namespace {

TILESETS DefaultWeights() {
  return {
      .ID = "DEFAULT",
      .Cheese = 2,
      .Candy = 2,
      .PotatoFiring = 2,
      .Coca = 2,
      .Cake = 2,
      .x3 = 0,
      .x4 = 0,
      .x5 = 0,
      .Bomb = 2,
      .Total = 10,
  };
}

}  // namespace

SheetTILESETS::SheetTILESETS() : KeyedSheet(kFirstExport, {}, {DefaultWeights()}) {}

}  // namespace lantern::DBTypes
