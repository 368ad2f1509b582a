// Keeps the guide and a knight for the whole run, for popups to borrow. Between loans they wait
// under the pool's object, far out of view.
#pragma once

#include <string_view>

#include "engine/object.h"

namespace lantern {

class WVKCharacterBase;

enum class ePooledCharacters { Shamus, Knight, Tavern };

// Needs an object of its own at the top of a scene without a hero. The first to wake stays.
class WVKCharacterPool final : public Component {
 public:
  static Handle<WVKCharacterPool> Instance();

  // Empty when there is no pool, and for the tavern, which has no character.
  static Handle<WVKCharacterBase> Requisition(ePooledCharacters which, Object* parent,
                                              float starting_scale);
  // A borrower calls this before its scene goes, or the character goes with it.
  static void ReturnCharacter(Object& which, bool scale_down);

  void Awake() override;
  void Disable() { object().SetActive(false); }

  Handle<WVKCharacterBase> shamus;
  Handle<WVKCharacterBase> knight;
  float shamus_appear_speed = 5;

 private:
  Handle<WVKCharacterBase> Load(std::string_view path);
  Routine LoadGuide();
  Routine LoadKnight();
};

}  // namespace lantern
