// Small helpers of the game's own: texts for amounts and timers, the slots of the tile kinds, and
// shorthands for placing objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enemies.h"
#include "data/tiles.h"
#include "engine/math.h"

namespace lantern {

class Object;

namespace WVKExtensionFunctions {

// Up to six digits stand bare and longer numbers are grouped: "123456", "1,234,567". With `cutoff`,
// amounts from 10000 are cut to thousands: "12K".
std::string FormattedCurrency(int val, bool cutoff = false);

// Seconds as "01:01:01".
std::string ConvertToTimer(int amount);

// The slot of a tile kind in the attack counts, or -1. The table's multiplier tiles give -1 too,
// since their ids are in small letters; the board relies on that.
int TileIndex(const DBTypes::TILES* tile);
DBTypes::ENEMIES::eElement TileEnum(int source);

bool EmptyOrNone(std::string_view source);
std::vector<std::string> RemoveEmptyStrings(std::vector<std::string> source);

// World positions. SetY and SetAnchoredLocation also put the depth at 0.
void SetX(Object& source, float x);
void SetY(Object& source, float y);
void SetAnchoredLocation(Object& source, float x, float y);
void SetAnchoredX(Object& source, float x);

// For everything drawn at and below the object.
void SetSortingLayer(Object& source, std::string_view layer_name, bool print_layer = false);

// Destroys every object that draws something, at and below this one.
void Annihilate(Object& source);

Color UpdatedAlpha(Color source, float amt);

}  // namespace WVKExtensionFunctions
}  // namespace lantern
