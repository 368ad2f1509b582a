/*
 * Puts trouble with the save before the player, holding the kinds already told in the run state
 * and leaving the box itself to the World's mailbox.
 */
#include "app/save_notices.h"

#include <set>

#include "engine/run_state.h"
#include "engine/world.h"
#include "services/native.h"
#include "text/card_texts.h"

namespace lantern {
namespace {

struct Told : std::set<SaveTrouble> {};

void ShowNotice(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::kUnreadable:
      return WVKNative::ShowMessage(CardText("save_unreadable_header"), CardText("save_unreadable"),
                                    "");
    case SaveTrouble::kUnwritable:
      return WVKNative::ShowMessage(CardText("save_unwritable_header"), CardText("save_unwritable"),
                                    "");
  }
}

}  // namespace

void TellPlayer(SaveTrouble trouble) {
  // The kind is noted before its box opens, so repeats in the meantime are dropped too.
  if (!RunState<Told>().insert(trouble).second) return;
  World::Current().mailbox()->Post([trouble] { ShowNotice(trouble); });
}

}  // namespace lantern
