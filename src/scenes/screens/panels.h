// The pieces that BuildScreens puts together. Each panel fills the canvas and starts out hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "scenes/kit/buttons.h"

namespace lantern {

class UIManager;
struct FightParts;

Object& BuildMainMenu(Object& canvas, const FightParts& fight);
Object& BuildFightScreen(Object& canvas, const FightParts& fight);
Object& BuildWinScreen(Object& canvas);
Object& BuildLoseScreen(Object& canvas);
Object& BuildSkinsScreen(Object& canvas);
Object& BuildSettingsScreen(Object& canvas);
Object& BuildOfflineEarningsScreen(Object& canvas);
Object& BuildRemoveAdsScreen(Object& canvas);
void BuildPointerOverlay(Object& canvas, UIManager& screens);
void BuildDeveloperTools(Object& canvas);

// ---- What several of them share

// How far the middle of the top row lies below the top of the screen.
inline constexpr float kTopRow = 70;

Object& HiddenPanel(Object& canvas, std::string name);
// Slowly turning rays over a glow, to stand behind a prize.
Object& Rays(Object& parent, float diameter, const Place& place, Color color = Palette::kLantern);
// A video button for three times a reward; its label is the tripled amount.
Button& TripleButton(Object& parent, std::string name, const Place& place);
// One for each skin: the knight standing on the origin, about 400 units tall.
std::vector<Template> SkinPictures(std::string state);

}  // namespace lantern
