/*
 * Draws canvases into an offscreen window, saves each picture as a PNG and reads it back, so the
 * checks cover the finished pixels as well as draw calls and coverage. Place lays out objects,
 * Shoot turns the current view into a picture, and Is and Count read that picture, so Shoot has to
 * come before them. The film tests step a TestWorld until playback ends, and the last test batches
 * hand-made quads without a window.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/canvas.h"
#include "engine/film.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/view.h"
#include "platform/batches.h"
#include "platform/texture_store.h"
#include "platform/window.h"
#include "support/test_world.h"

namespace lantern {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct Sample {
  std::string words;
  CjkForms forms = CjkForms::kSimplified;
};

class Drawing : public testing::Test {
 protected:
  // In canvas units from the centre: two to a pixel.
  Object& Place(Vec2 position, Vec2 size, Object* parent = nullptr) {
    Object& object = Object::Create("Thing", parent ? parent : &canvas_.object());
    object.anchored_position = position;
    object.size = size;
    return object;
  }

  // The picture stays in the working folder, for whoever wants to look at it.
  DrawCost Shoot(const std::string& file) {
    // The list is built anew from the scene on each call, so a change to an object shows in the
    // next picture without a frame being stepped.
    DrawList list;
    View().Draw(list);
    const DrawCost cost = window_.Draw(list);
    window_.SavePng(file);
    picture_.reset(IMG_Load(file.c_str()));
    return cost;
  }

  bool Is(Color color, int x, int y) const {
    // Reads three bytes a pixel, so the saved picture must have no alpha channel. Rows are pitch
    // bytes apart, which can be more than three times the width.
    const auto* pixel = static_cast<const Uint8*>(picture_->pixels) +
                        std::ptrdiff_t{y} * picture_->pitch + std::ptrdiff_t{x} * 3;
    // Channels run from 0 to 1, and a distance below 0.05, nearly 13 steps of 255 in a single
    // channel, counts as equal. Alpha plays no part.
    return glm::distance(Vec3(pixel[0], pixel[1], pixel[2]) / 255.f,
                         Vec3(color.r, color.g, color.b)) < 0.05f;
  }

  // The area's min is included and its max is not, so {0, 0, 540, 960} takes in each pixel of the
  // window once.
  int Count(Color color, const Rect& area) const {
    const glm::ivec2 low = area.min();
    const glm::ivec2 high = area.max();
    int count = 0;
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) count += Is(color, x, y);
    }
    return count;
  }

  // Declared first because members are built in order and destroyed in reverse: the world has to
  // stand before the canvas is created in it.
  TestWorld world_;
  Canvas& canvas_ = Object::Create("Canvas").Add<Canvas>();
  Window window_{Window::Kind::kOffscreen, Screen::Size()};
  OwnedSurface picture_;
};

TEST_F(Drawing, PaintBlendsLightAddsAndMasksCut) {
  Place({0, 0}, {1080, 1920}).Add<Image>(kBlue);
  Place({-200, 600}, {100, 100}).Add<Image>(kRed.WithAlpha(0.5f));
  Place({200, 600}, {100, 100}).Add<Image>(kRed).blend = Blend::kAdditive;
  for (const float degrees : {0.f, 30.f}) {
    Object& mask = Place({0, -20 * degrees}, {100, 100});
    mask.Add<RectMask>();
    Object& masked = Place({0, 0}, {300, 300}, &mask);
    masked.rotation.z = degrees;
    masked.Add<Image>(kRed);
  }

  // A single call shows that neither the additive blend nor the masks split the batch.
  EXPECT_EQ(Shoot("blending.png").calls, 1);
  // Canvas (-200, 600) lies at pixel x = 270 - 200 / 2 = 170 and, as y points up, y = 480 - 600 /
  // 2 = 180. Red at half alpha leaves half of the blue, while additive red keeps all of it.
  EXPECT_TRUE(Is({0.5f, 0, 0.5f}, 170, 180));
  EXPECT_TRUE(Is({1, 0, 1}, 370, 180));
  // A mask of 100 units is 50 pixels wide and high. The image of 300 units still fills it when
  // turned by 30 degrees, so the two masks show 2 * 2500 = 5000 pure red pixels, and the mixed
  // colours above do not count.
  EXPECT_EQ(Count(kRed, {0, 0, 540, 960}), 2 * 50 * 50);
}

TEST_F(Drawing, WhatAPanelHidesIsNotDrawnAndNoGapShows) {
  Place({0, 0}, {1080, 1920}).Add<Image>(kRed);
  Place({0, 0}, {1080, 1920}).Add<Image>(kBlue);
  auto& panel = Place({7.3f, 11.7f}, {901, 1503}).Add<Image>("ui/panel");
  // Coverage is painted area in windows. Drawn whole, the layers would come to 1 + 1 + 0.65, as
  // 901 by 1503 units are 0.65 of the canvas. Staying below 1.3 means that the red layer and much
  // of the blue were left out.
  EXPECT_LT(Shoot("panel.png").coverage, 1.3f);
  // Red or black here would be a gap where a hidden part was cut too far. The panel's fractional
  // position puts its edges between pixels, where such gaps would show.
  EXPECT_EQ(Count(kRed, {0, 0, 540, 960}) + Count(kBlack, {0, 0, 540, 960}), 0);
  const int blue = Count(kBlue, {0, 0, 540, 960});

  // The least bit clear, it hides nothing, and looks the same.
  panel.color.a = 0.9999f;
  // The panel no longer counts as opaque, so the blue behind it is drawn whole: 1 + 0.65 = 1.65
  // windows.
  EXPECT_GT(Shoot("panel.png").coverage, 1.6f);
  EXPECT_EQ(Count(kBlue, {0, 0, 540, 960}), blue);
}

TEST_F(Drawing, SceneryIsCutToItsShapeAndLosesNoPixel) {
  Place({0, 0}, {1080, 1920}).Add<Image>(kRed);
  const Texture* scenery = Texture::Load("GafTextures/castle_near");
  // A centre at 960 less half the height puts the top edge on the top of the canvas, so row y of
  // the half-size picture falls on row y of the window and the loop below can compare them
  // directly.
  Place({0, 960 - scenery->size.y / 2}, scenery->size).Add<RawImage>().texture = scenery;
  // The red layer is one window, and scenery as wide as the canvas adds its height over 1920.
  // Ending at least 0.1 below that sum shows that clear parts were cut away.
  const float uncut = 1 + scenery->size.y / 1920;
  EXPECT_LT(Shoot("scenery.png").coverage, uncut - 0.1f);

  const OwnedSurface source = LoadPicture(scenery->path + ".half.png");
  int wrong = 0;
  for (int y = 0; y < source->h; ++y) {
    const auto* pixel =
        static_cast<const Uint8*>(source->pixels) + std::ptrdiff_t{y} * source->pitch;
    for (int x = 0; x < source->w; ++x, pixel += 4) {
      const Vec4 paint = Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
      // The colours have their alpha multiplied in already, so over red the result is paint plus 1
      // - alpha in the red channel and paint alone in the others. A fully clear pixel gives 0 + 1
      // - 0 = 1, which is plain red.
      wrong += !Is({paint.x + 1 - paint.w, paint.y, paint.z}, x, y);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, TextInEveryScriptIsWrappedOutlinedAndHoldsPictures) {
  const std::vector<Sample> samples{
      {"Chain <b>three</b> <sprite=4> sweets, <i>officer</i>, for <color=#ffc94d>Tiếng "
       "Việt</color> and ไทย."},
      {"Соедините три конфеты <sprite=4>, и рыцарь ударит три раза подряд."},
      {"连接三颗糖果<sprite=4>，骑士就会连续挥剑三次，直到打败所有的敌人。", CjkForms::kSimplified},
      {"キャンディ<sprite=4>を三つつなげると、騎士が三回続けて攻撃します。", CjkForms::kJapanese},
      {"사탕<sprite=4> 세 개를 연결하면 기사가 세 번 연속으로 공격합니다.", CjkForms::kKorean},
  };
  Place({0, 0}, {1080, 1920}).Add<Image>(Color::Hex(0x4b3a7c));
  std::vector<Text*> labels;
  for (const auto& [words, forms] : samples) {
    for (const Typeface typeface : {Typeface::kBody, Typeface::kHeading}) {
      const TextLook look{
          .typeface = typeface, .size = 52, .outline = 0.1f, .shadow = 0.08f, .cjk_forms = forms};
      // Ten labels, two for each sample, run from 850 down to 850 - 9 * 188 = -842. At 180 units
      // high they leave 8 units between them and stay on the canvas.
      const float y = 850 - 188 * static_cast<float>(labels.size());
      labels.push_back(&Place({0, y}, {1000, 180}).Add<Text>(words, look));
    }
  }

  EXPECT_LE(Shoot("five_scripts.png").calls, 4);
  for (const Text* label : labels) {
    SCOPED_TRACE(label->text);
    EXPECT_FALSE(label->Overflows());
    // Ink higher than 2 * 52 = 104 units is too tall for one line, so this shows that the text was
    // wrapped.
    EXPECT_GT(label->InkBounds().height, 2 * label->look.size);
    EXPECT_GT(Count(kWhite, WindowRect(label->object())), 500);
    EXPECT_GT(Count(kBlack, WindowRect(label->object())), 500);
  }
}

TEST_F(Drawing, AFilmFitsTheWindowAndHoldsTheGameUntilItEnds) {
  bool finished = false;
  const auto film = PlayFilm("red_then_blue.mp4", FilmSkip::kNever, [&] { finished = true; });
  // This press must have no effect, as kNever keeps a touch from ending the film.
  Input::QueuePress({10, 10});
  world_.Step(10);
  Shoot("film.png");
  // The film takes the full width of 540 at half that height, so its red covers 540 * 270 pixels
  // and nothing above or below.
  EXPECT_EQ(Count(kRed, {0, 0, 540, 960}), 540 * 270);
  world_.Step(40);
  Shoot("film.png");
  EXPECT_TRUE(Is(kBlue, 270, 480));
  EXPECT_TRUE(Is(kBlack, 270, 100));
  // Fifty frames have been stepped by now, yet the game clock has not moved, because the film
  // holds it.
  EXPECT_EQ(Time::Now(), 0);
  EXPECT_EQ(world_.mixer.played.at(0).clip, "Films/red_then_blue");
  EXPECT_FALSE(finished);
  world_.Step(12);
  // The handle turns false once the film is over, which is also when the callback has run.
  EXPECT_TRUE(finished && !film);
}

TEST(Film, EndsEarlyAtATouchOrWhenItCannotBePlayed) {
  TestWorld world;
  const auto film = PlayFilm("red_then_blue.mp4", FilmSkip::kByTouch);
  world.Step(5);
  ASSERT_TRUE(film);
  Input::QueuePress({10, 10});
  world.Step();
  EXPECT_FALSE(film);
  EXPECT_TRUE(world.mixer.played.at(0).stopped);

  for (const char* name : {"missing.mp4", "red_then_blue.ogg"}) {
    // A film that cannot be played is over after one frame even under kNever, so it does not hold
    // the game, and the last log line names the file.
    const auto broken = PlayFilm(name, FilmSkip::kNever);
    world.Step();
    EXPECT_FALSE(broken);
    EXPECT_THAT(world.log.back(), testing::HasSubstr(name));
  }
}

TEST(Batches, AQuadJoinsAnEarlierOneUnlessItWouldSlipUnderSomething) {
  const Texture plate;
  const Texture letter;
  DrawList list;
  const auto add = [&list](const Texture& texture, float x) {
    list.quads.push_back({.corners = {Vec2(x, 0), Vec2(x + 50, 0), Vec2(x + 50, 50), Vec2(x, 50)},
                          .texture = &texture});
  };
  for (const float x : {0.f, 100.f, 200.f}) {
    add(plate, x);
    add(letter, x);
  }
  // The order is plate, letter, plate, letter, and so on, but no later plate touches an earlier
  // letter. The plates can therefore move forward into one batch and the letters into a second.
  EXPECT_EQ(MakeBatches(list, {540, 960}).size(), 2);
  // This plate spans 240 to 290 and overlaps the letter at 200 to 250. Joining the earlier plates
  // would put it under that letter, so it has to come last.
  add(plate, 240);
  EXPECT_EQ(MakeBatches(list, {540, 960}).back().state.texture, &plate);
}

}  // namespace
}  // namespace lantern
