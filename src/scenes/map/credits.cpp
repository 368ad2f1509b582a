// Who made the game, and with what.

#include "frontend/credits.h"

#include "engine/scene.h"
#include "scenes/map/furniture.h"

namespace lantern {
namespace {

// One line of the credits. An empty thanks means that there is none; it must not be null, since
// its first character is what gets tested.
struct Credit {
  const char* role;
  const char* icon;
  // The free works that it leans on.
  const char* thanks;
};

constexpr char kMakers[] = "Tallowick Workshop";
constexpr Credit kCredits[] = {
    {"credits_gamedesign", "icons/sword", ""},
    {"credits_writing", "icons/scroll", ""},
    {"credits_graphics", "icons/star", "Open Sans · Comfortaa · Noto Sans"},
    {"credits_programming", "icons/gear", "SDL · FreeType · HarfBuzz · FFmpeg"},
    {"credits_music", "icons/music", "MuseScore General"},
};

void BuildCredit(Object& row, const Credit& credit) {
  // Puts the centre of a line at the given depth in the row. The lines sit 52 apart, at 48, 100
  // and 152.
  const auto line = [](float down) { return Top(down, 65).Sized(580, 56); };
  Picture(row, credit.icon, Left(85));
  Text& role = TranslatedInk(row, credit.role, 36, line(48));
  role.color = kCaptionInk;
  role.look.horizontal = Align::kStart;
  Ink(row, kMakers, 44, line(100)).look.horizontal = Align::kStart;
  if (*credit.thanks) Ink(row, credit.thanks, 29, line(152)).look.horizontal = Align::kStart;
}

// The dimming is on the root, beneath the screen object that carries the component and the
// parchment.
void BuildCredits(Object& root) {
  root.Stretch();
  Dim(root);
  Object& screen = Fill(root, "Screen");
  auto& credits = screen.Add<VQMCreditsScreen>();

  Object& panel = Parchment(screen, {900, 1170});
  // A tap on the parchment closes the credits like any other.
  panel.Get<TouchBlocker>()->SetEnabled(false);
  TranslatedHeading(panel, "credits_title", Top(0).Sized(660, 140));
  CloseButton(panel).onClick.Add(&credits, &VQMCreditsScreen::CloseScreen);

  // The running top edge of the next row. Three rows of 155 and two of 200, with gaps of 20, end
  // at 1055, which fits the parchment's 1170. Another credit needs a taller one.
  float down = 110;
  for (const Credit& credit : kCredits) {
    const float height = *credit.thanks ? 200 : 155;
    // Top places a row by its centre, hence the half height: the first row, 155 high from 110, is
    // centred at 187.5.
    BuildCredit(Inset(panel, Top(down + height / 2).Sized(780, height)), credit);
    down += height + 20;
  }
}

const TemplateEntry kTemplate("Prefabs/Credits", BuildCredits);

}  // namespace
}  // namespace lantern
