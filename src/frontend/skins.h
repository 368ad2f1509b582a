// The hero's skins, by their row in the hero table: what they cost, who owns them, and putting one
// on. The skins screen sells them and the win screen gives them away.
#pragma once

#include <string>
#include <vector>

namespace lantern {

class Object;
class Template;

namespace Skins {

// The one that the tutorial leads the player to buy.
inline constexpr int kFirstForSale = 1;

int Count();
// What the player reads on the skin's card and over the screen.
std::string ShownName(int skin);
int Price(int skin);
// Skin 0 is everybody's.
bool IsOwned(int skin);
std::vector<int> Locked();
// That skin is still for sale, and the player has the gold for it.
bool FirstPurchaseIsDue();

// Also reports the purchase; paying is up to the caller.
void Unlock(int skin);
// Stores the choice and replaces the hero on the stage.
void Wear(int skin);

// Makes `picture` the only thing in `frame`.
void ShowPicture(Object& frame, const Template& picture);

}  // namespace Skins
}  // namespace lantern
