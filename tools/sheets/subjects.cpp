/*
 * Poses tiles, fighters, clips and effects in a Studio and saves them as contact sheets. Still
 * subjects are built on a throwaway canvas and snapped once. Clips and effects become strips
 * instead: a fresh pair of fighters is set up, the world is stepped to each chosen frame and a
 * picture is taken there, with ShootPages spreading the strips over numbered sheets. Everything
 * shares the Studio's one world, so a subject has to leave the stage before the next one is built.
 */
#include "subjects.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/animation_graph.h"
#include "engine/animator.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/time.h"
#include "scenes/fighters/battle_effects.h"
#include "sheet.h"
#include "sparring.h"
#include "studio.h"

namespace lantern {
namespace {

constexpr int kStripFrames = 8;
constexpr std::size_t kStripsPerSheet = 7;
constexpr Vec2 kStripCell{260, 200};

// Snaps whatever `build` puts on a canvas of `units`.
void SnapCanvas(Sheet& sheet, std::string_view caption, Vec2 units,
                const std::function<void(Object&)>& build) {
  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>(0, units);
  build(canvas);
  sheet.Snap(std::string(caption));
  canvas.SetActive(false);
  canvas.Destroy();
}

// The frames count from the start of the strip and must not decrease, since only the difference to
// the last one shown is stepped: 3, 6, 10 steps the world by 3, 3 and 4. The first picture carries
// the name, the later ones their frame number.
void SnapStrip(Studio& studio, Sheet& sheet, std::string_view name,
               const std::vector<int>& frames) {
  int shown = 0;
  for (const int frame : frames) {
    studio.Step(frame - std::exchange(shown, frame));
    sheet.Snap(frame == frames.front() ? std::string(name) : std::to_string(frame));
  }
}

// Rounds up to the first frame at or after the moment. The small allowance keeps float noise from
// adding a frame: a product of 12.005 gives 12, while 12.5 gives 13.
int FrameAt(float seconds) {
  return static_cast<int>(std::ceil(seconds * Time::kFramesPerSecond - 0.01f));
}

// Evenly spread, except that the nearest gives way to each blow.
std::vector<int> TellingFrames(const AnimationClip& clip, float seconds) {
  std::vector<int> frames;
  for (int i = 1; i <= kStripFrames; ++i) frames.push_back(FrameAt(seconds * i / kStripFrames));
  for (const AnimationEvent& event : clip.events) {
    const auto& name = event.message.name;
    if (name != "MakeHit" && name != "MakeHitUil" && name != "MakeHitFatalityEff") continue;
    // Replacing the nearest frame keeps both the count and the rising order that SnapStrip needs.
    // With 5, 10 and 15 in the spread, a blow at 12 turns the 10 into 12.
    const int blow = FrameAt(event.time);
    *std::ranges::min_element(frames, {}, [blow](int frame) { return std::abs(frame - blow); }) =
        blow;
  }
  return frames;
}

// The cast changes from strip to strip, so that a clip that suits only one build shows up.
Sparring Bout(std::size_t turn) {
  // Sparring can't be copied, so the braces build it directly in the caller's variable. The modulo
  // lets turn grow past the end of either list.
  return {HeroLooks()[turn % HeroLooks().size()], EnemyLooks()[turn % EnemyLooks().size()]};
}

void SnapClip(Studio& studio, Sheet& sheet, FighterSide side, const AnimationClip& clip,
              std::size_t turn) {
  Sparring bout = Bout(turn);
  Animator& animator = *bout.fighter(side).Get<Animator>();
  animator.SetBool("Attacking", true);
  animator.SetBool("Running", clip.name == "Run");
  animator.Play(clip.name);
  float seconds = clip.length;
  // The set is read from the last character, so a clip named Ultimate2 selects 2. Such a name has
  // to end in a digit.
  if (clip.name.starts_with("Ultimate")) bout.ultimate = clip.name.back() - '0';
  if (clip.name == "Fatality") {
    bout.fighter(side).Find("Power")->Get<Animator>()->Play("PowerAnim");
    bout.fighter(FighterSide::kEnemy).Get<Animator>()->Play("Dizzy");
    // Spreads the pictures half a second past the clip's end, so the last one shows the aftermath.
    seconds += 0.5f;
  }
  SnapStrip(studio, sheet, clip.name, TellingFrames(clip, seconds));
}

// Hands `snap` the sheet for each of `count` strips, starting a new page whenever one is full.
void ShootPages(Studio& studio, std::string_view name, std::size_t count,
                const std::function<void(Sheet&, std::size_t)>& snap) {
  // Fifteen strips make three sheets, numbered 1 to 3, with 7, 7 and 1 strips. snap receives the
  // index over all strips, not the place on the page, and a count of zero saves nothing.
  for (std::size_t first = 0; first < count; first += kStripsPerSheet) {
    Sheet sheet(studio, fmt::format("{}_{}", name, first / kStripsPerSheet + 1), kStripFrames,
                kStripCell);
    for (std::size_t i = first; i < std::min(first + kStripsPerSheet, count); ++i) snap(sheet, i);
    sheet.Save();
  }
}

}  // namespace

void ShootTiles(Studio& studio) {
  Sheet sheet(studio, "tiles", 4, {300, 200});
  for (const std::string& name : Sprite::AllNames()) {
    if (!name.starts_with("tiles/")) continue;
    SnapCanvas(sheet, name, {300, 200}, [&](Object& canvas) {
      const auto tile = [&](Vec2 place, float size) -> Image& {
        Object& object = canvas.AddChild("Tile");
        object.anchored_position = place;
        object.size = Vec2(size);
        return object.Add<Image>(name);
      };
      tile({-55, -10}, 170);
      // Small and without colour, the kinds must still be told apart.
      tile({90, 25}, 48);
      tile({90, -40}, 48).greyed = true;
    });
  }
  sheet.Save();
}

void ShootFighters(Studio& studio) {
  for (const auto& [name, looks] : {std::pair{"heroes", HeroLooks()}, {"enemies", EnemyLooks()}}) {
    Sheet cast(studio, name, 5, {380, 440});
    for (const FighterLook& look : looks) {
      SnapCanvas(cast, look.prefab, {620, 720}, [&](Object& canvas) {
        ShowFighter(canvas, look, {0, -330});
      });
    }
    // The guide belongs to neither list, so he is added once, after the heroes.
    if (looks.front().side == FighterSide::kHero) {
      SnapCanvas(cast, "Shamus", {620, 720}, [](Object& canvas) {
        ShowFighter(canvas, GuideLook(), {0, -330}, 1, "Talk");
      });
    }
    cast.Save();

    // The 6 matches the number of moods below, so a new mood needs a change here too.
    Sheet faces(studio, fmt::format("{}_faces", name), 6, {160, 160});
    for (const FighterLook& look : looks) {
      for (const char* mood : {"calm", "blink", "fierce", "hurt", "dizzy", "happy"}) {
        SnapCanvas(faces, mood, {250, 250}, [&](Object& canvas) {
          for (const std::string& part : {std::string("head"), fmt::format("face_{}", mood)}) {
            Object& object = canvas.AddChild(part);
            object.anchored_position.y = -90;
            object.Add<SpriteRenderer>(Sprite::Load(fmt::format("fighters/{}/{}", look.art, part)));
          }
        });
      }
    }
    faces.Save();
  }
}

void ShootClips(Studio& studio) {
  for (const auto& [name, side] :
       {std::pair{"hero", FighterSide::kHero}, {"enemy", FighterSide::kEnemy}}) {
    const auto& clips = AnimationGraph::Load(fmt::format("fighter_{}", name)).clips;
    // A copy, since clang does not yet let a lambda take a structured binding.
    const FighterSide fighter = side;
    ShootPages(studio, fmt::format("{}_clips", name), clips.size(),
               [&](Sheet& sheet, std::size_t i) {
                 // The index picks the clip by its place in the container and also serves as the
                 // turn that chooses the cast.
                 SnapClip(studio, sheet, fighter, std::next(clips.begin(), i)->second, i);
               });
  }
}

void ShootEffects(Studio& studio) {
  const auto names = BattleEffectNames();
  ShootPages(studio, "effects", names.size(), [&](Sheet& sheet, std::size_t i) {
    const bool finisher = names[i].ends_with("Fatality");
    // A finisher is shown on the hero even when its name starts with Impact.
    const bool on_enemy = names[i] == "VFX_Coin" || (names[i].starts_with("Impact") && !finisher);
    const Sparring bout = Bout(i);
    bout.fighter(FighterSide::kHero).Find("Power")->Get<Animator>()->Play("PowerAnim");
    bout.PlayEffect(names[i], on_enemy ? FighterSide::kEnemy : FighterSide::kHero);
    // Both lists hold kStripFrames entries. Finishers are followed twice as long, to frame 88
    // instead of 44.
    SnapStrip(studio, sheet, names[i],
              finisher ? std::vector{8, 20, 34, 46, 52, 62, 74, 88}
                       : std::vector{3, 6, 10, 15, 21, 28, 36, 44});
  });
}

}  // namespace lantern
