// Labels and buttons whose words come from the interface text table, by row id.
//
//   TranslatedHeading(panel, "options_title");
//   TranslatedButton(MainButton, panel, "ContinueButton", "button_ok", Bottom(130));
//   Localised(Ink(panel, Copy("level_up_level", {7}), 48, Top(200)));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/composite_format.h"
#include "scenes/kit/buttons.h"

namespace lantern {

// A row's text in the player's language, with its placeholders filled in.
std::string Copy(std::string_view id, const std::vector<FormatArgument>& values = {});

// Gives any label the letter forms of the player's language and, with an id, that row's text.
Text& Localised(Text& label, std::string id = "");

Text& TranslatedLabel(Object& parent, std::string id, float size, const Place& place = Centre());
Text& TranslatedInk(Object& parent, std::string id, float size, const Place& place = Centre());
Text& TranslatedHeading(Object& parent, std::string id, const Place& place = Top(0));

// MainButton, GreenButton, VideoButton or QuietButton.
using ButtonBuilder = Button& (*)(Object&, std::string name, std::string label, const Place&);

Button& TranslatedButton(ButtonBuilder build, Object& parent, std::string name, std::string id,
                         const Place& place);
// Copper, with an icon before its words.
Button& TranslatedIconButton(Object& parent, std::string name, std::string_view icon,
                             std::string id, const Place& place);

}  // namespace lantern
