// The two places where the story is told, both in the world-map front end.
#pragma once

namespace lantern {

class TavernScreen;
namespace GAME {
class WVKGAMESTATE;
}

// Before the first move of a level, and whenever the guide has asked for a word later on.
void BuildLevelConversation(GAME::WVKGAMESTATE& battle);
// A visit begins with the barkeep's conversation and ends with it.
void BuildTavernConversation(TavernScreen& tavern);

}  // namespace lantern
