/*
 * Turns a layout's tokens into tile kinds and fetches templates that may not be ready yet.
 * KindOfToken draws a random snack or looks the name up, and turns a failed lookup into a warning.
 */
#include "board/layout_tokens.h"

#include "core/utils.h"
#include "data/db.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "level/level.h"

namespace lantern {
namespace {

constexpr int kMostTemplateRequests = 12;

const DBTypes::TILES& NamedKind(std::string_view id) {
  const DBTypes::TILES* kind = DB::TILES()[id];
  if (!kind || kind == &DB::TILES().EMPTY()) {
    throw InvalidTileException(std::string(id) + " not found in TILES!!! Forcing to CANDY tile");
  }
  return *kind;
}

}  // namespace

const DBTypes::TILES& KindOfToken(std::string_view token) {
  if (token == "RANDOM") return RandomOrdinaryKind();
  try {
    return NamedKind(token);
  } catch (const InvalidTileException& error) {
    // One bad cell is no reason to refuse a level.
    Utils::LogWarning(error.what());
    return DB::TILES().CANDY();
  }
}

const DBTypes::TILES& RandomOrdinaryKind() {
  // Draws again until a NORMAL kind comes up, so it returns only if the level's random pick can
  // yield one.
  while (true) {
    const DBTypes::TILES& kind = WVKLevel::getRandomTile();
    if (kind.TileType == DBTypes::TILES::eTileType::NORMAL) return kind;
  }
}

Routine AwaitTemplate(Template& slot, std::string path) {
  for (int requests = 0; !slot; ++requests) {
    if (requests == kMostTemplateRequests) throw FatalError("No template " + path);
    if (requests > 0) Utils::Log("Counter = " + std::to_string(requests));
    slot = Template::Find(path);
    // Twelve requests at this interval give a template about 1.2 seconds to appear.
    co_await Seconds(0.1f);
  }
}

}  // namespace lantern
