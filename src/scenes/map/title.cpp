// The title: the logo over the town at dusk, with the knight and his guide waiting in the street.

#include "engine/launch.h"
#include "frontend/screen_fader.h"
#include "frontend/title_menu.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/motion.h"
#include "scenes/map/furniture.h"
#include "scenes/map/panels.h"

namespace lantern {
namespace {

// Hangs the logo and the line beneath it on the content, so that both follow the scale for tall
// screens. The logo pops in after a tenth of a second and also carries a slow bob.
void BuildLogo(Object& content) {
  Object& logo = Picture(content, "ui/logo", Centre(0, 510).Sized(912, 760)).object();
  logo.Add<PopIn>(0.1f);
  logo.Add<Bob>(8, 3.4f);
  TranslatedLabel(content, "splash_event", 44, Centre(0, 80).Sized(960, 80)).color =
      Palette::kParchment;
}

}  // namespace

MainMenu& BuildTitle(Object& parent) {
  Object& root = Fill(parent, "_0_MenuScene");
  auto& menu = root.Add<MainMenu>();
  menu.CreditsScreen = Template::Find("Prefabs/Credits");
  // Needs both the launch option and the scene itself, so a build that leaves the scene out never
  // turns the mode on.
  menu.DeveloperMode = Launch().developer && SceneExists(MainMenu::kDeveloperScene);

  Backdrop(root, "Backdrops/title");
  Fireflies(root);
  menu.menuObject = Fill(root, "Menu");
  // The menu's parts go into this inner object, while the backdrop and the fireflies hang on the
  // root and are not scaled with them.
  Object& content = FullSizeWithin(*menu.menuObject, MainMenu::kTallScreenScale);
  BuildLogo(content);
  ShowFighter(content, ChosenHeroLook(), {-120, -530}, 1.05f);
  // Smaller than the knight and with feet 60 higher, which makes the guide seem to stand further
  // up the street.
  ShowFighter(content, GuideLook(), {200, -470}, 0.75f);

  TranslatedButton(MainButton, content, "StartButton", "home_start",
                   Centre(0, -632).Sized(620, 164))
      .onClick.Add(&menu, &MainMenu::LoadLevel);
  OnTap(TranslatedIconButton(content, "OptionsButton", "icons/gear", "options_title",
                             Centre(-225, -785).Sized(420, 120)),
        "SETTINGS", [&menu] { menu.LoadOptionsPanel(); });
  OnTap(TranslatedIconButton(content, "CreditsButton", "icons/scroll", "credits_title",
                             Centre(225, -785).Sized(420, 120)),
        "GENERICSELECT", [&menu] { menu.ShowCredits(); });

  Button& developer = RoundButton(content, "DeveloperButton", "icons/wrench", TopRight(90, 90));
  OnTap(developer, "GENERICSELECT", [&menu] { menu.EnterDeveloperMenu(); });
  // The button is made whatever DeveloperMode says, and the menu is given its object, so the
  // handle is set in either case.
  menu.developerMenu = developer.object();

  // A child of the root rather than of the menu object, so that it covers the backdrop too and
  // does not depend on whether the menu is shown.
  menu.fader = Curtain(root);
  return menu;
}

}  // namespace lantern
