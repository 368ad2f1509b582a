/*
 * Loads the index of textures and sprites once per process and hands out pointers into it. Lookups
 * by name go through the Find methods, which also note the texture as wanted, until the renderer
 * collects that list with TakeWantedTextures. The solid and clear rectangles are kept beside the
 * textures, keyed by their addresses. The pointers stay good because the maps are filled in the
 * constructor, are not changed afterwards, and do not move their elements.
 */
#include "engine/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/solid_parts.h"

namespace lantern {
namespace {

// Written by tools/make_atlases, which names a sprite's copies "name#grey" and so on.
constexpr std::string_view kIndex = "Atlases/index.json";
// Joins a sprite's name to the kind of copy, and so also tells copies from sources in AllNames.
constexpr char kCopyMark = '#';

Vec2 ToVec2(const nlohmann::json& list) {
  return {list.at(0).get<float>(), list.at(1).get<float>()};
}

template <typename Four>
Four ToFour(const nlohmann::json& list) {
  const auto at = [&list](int index) { return list.at(index).get<float>(); };
  return {at(0), at(1), at(2), at(3)};
}

template <typename T>
const T* FindIn(const std::map<std::string, T, std::less<>>& all, std::string_view name) {
  // The maps compare with std::less<>, so a string_view is looked up without making a string.
  const auto found = all.find(name);
  return found == all.end() ? nullptr : &found->second;
}

using PartsByTexture = std::map<const Texture*, std::vector<Rect>>;

struct Catalogue {
  Catalogue() {
    try {
      Read(nlohmann::json::parse(Resources::Read(kIndex)));
    } catch (const nlohmann::json::exception&) {
      throw FatalError(
          fmt::format("the asset {} is damaged; build or install the game again", kIndex));
    }
    // A pass of its own, since a copy can be linked only when all sprites are in the map.
    // "ui/panel" is given "ui/panel#grey" as its grey, or null when there is no such entry.
    for (auto& [name, sprite] : sprites) {
      sprite.grey = FindIn(sprites, name + kCopyMark + "grey");
      sprite.white = FindIn(sprites, name + kCopyMark + "white");
      sprite.small = FindIn(sprites, name + kCopyMark + "small");
    }
  }

  void Read(const nlohmann::json& index) {
    // Textures come first because sprites point to them, and loose pieces last because they point
    // to sprites.
    for (const auto& [path, facts] : index.at("textures").items()) {
      textures[path] = {.path = path,
                        .size = ToVec2(facts.at("size")),
                        .opaque = facts.at("opaque").get<bool>(),
                        .atlas = facts.at("atlas").get<bool>()};
      // A texture with an empty list gets no entry at all, which PartsOf answers with an empty
      // span.
      for (const auto& part : facts.at("solid"))
        solid_parts[&textures[path]].push_back(ToFour<Rect>(part));
      for (const auto& part : facts.at("clear"))
        clear_parts[&textures[path]].push_back(ToFour<Rect>(part));
    }
    for (const auto& [name, facts] : index.at("sprites").items()) {
      sprites[name] = {.name = name,
                       .size = ToVec2(facts.at("size")),
                       .pivot = ToVec2(facts.at("pivot")),
                       .content = ToFour<Rect>(facts.at("content")),
                       .border = ToFour<Vec4>(facts.at("border")),
                       .texture = &textures.at(facts.at("texture").get<std::string>()),
                       .uv = ToFour<Rect>(facts.at("uv"))};
    }
    // Goes through the textures a second time, now that the sprites their pieces name exist.
    for (const auto& [path, facts] : index.at("textures").items()) {
      for (const auto& piece : facts.at("loose")) {
        textures[path].loose.push_back(
            {.sprite = &sprites.at(piece.at("sprite").get<std::string>()),
             .place = ToVec2(piece.at("place")),
             .scale = ToVec2(piece.at("scale")),
             .degrees = piece.at("degrees").get<float>()});
      }
    }
  }

  std::map<std::string, Texture, std::less<>> textures;
  std::map<std::string, Sprite, std::less<>> sprites;
  PartsByTexture solid_parts;
  PartsByTexture clear_parts;
};

Catalogue& TheCatalogue() {
  // Outlives a run, unlike RunState, so sprite pointers stay good from one run to the next. If the
  // constructor throws, the next call tries again.
  static Catalogue catalogue;
  return catalogue;
}

std::vector<const Texture*> wanted;

void Want(const Texture* texture) {
  // Each texture is listed once, in order of first lookup, however many of its sprites are asked
  // for.
  if (std::ranges::find(wanted, texture) == wanted.end()) wanted.push_back(texture);
}

// The member pointer chooses between the solid and the clear map. The span points into the
// catalogue, so it stays valid for the life of the process.
std::span<const Rect> PartsOf(const Texture& texture, PartsByTexture Catalogue::*kind) {
  // A texture drawn at run time is not in the index.
  if (texture.bitmap) return {};
  const PartsByTexture& all = TheCatalogue().*kind;
  const auto found = all.find(&texture);
  return found == all.end() ? std::span<const Rect>() : found->second;
}

}  // namespace

const Texture* Texture::Find(std::string_view path) {
  const Texture* texture = FindIn(TheCatalogue().textures, path);
  if (texture) Want(texture);
  return texture;
}

const Texture* Texture::Load(std::string_view path) {
  if (const Texture* texture = Find(path)) return texture;
  throw FatalError(fmt::format("there is no picture named {}", path));
}

// Leaves the list empty, so a texture that is looked up again later is handed over again.
std::vector<const Texture*> TakeWantedTextures() { return std::exchange(wanted, {}); }

std::span<const Rect> SolidParts(const Texture& texture) {
  // Static, because the returned span still points to it after the call.
  static constexpr Rect kWhole{0, 0, 1, 1};
  // An opaque texture is solid all over, whatever the index lists for it, and even if it is drawn
  // at run time.
  if (texture.opaque) return {&kWhole, 1};
  return PartsOf(texture, &Catalogue::solid_parts);
}

std::span<const Rect> ClearParts(const Texture& texture) {
  return PartsOf(texture, &Catalogue::clear_parts);
}

const Sprite* Sprite::Find(std::string_view name) {
  const Sprite* sprite = FindIn(TheCatalogue().sprites, name);
  if (sprite) Want(sprite->texture);
  return sprite;
}

const Sprite* Sprite::Load(std::string_view name) {
  if (const Sprite* sprite = Find(name)) return sprite;
  throw FatalError(fmt::format("there is no sprite named {}", name));
}

std::vector<std::string> Sprite::AllNames() {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : TheCatalogue().sprites) {
    // Leaves out the copies, which are reached through their source sprite. The names come out
    // sorted, as the map keeps them.
    if (name.find(kCopyMark) == std::string::npos) names.push_back(name);
  }
  return names;
}

const Sprite* Sprite::White() {
  // Looked up on the first call only, so later calls do not mark its texture as wanted again.
  static const Sprite* const kWhiteSquare = Load("white");
  return kWhiteSquare;
}

}  // namespace lantern
