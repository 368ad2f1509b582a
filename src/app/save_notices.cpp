#include "app/save_notices.h"

#include <set>

#include "engine/run_state.h"
#include "engine/world.h"
#include "services/native.h"

namespace lantern {
namespace {

struct Told : std::set<SaveTrouble> {};

void ShowNotice(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::kUnreadable:
      return WVKNative::ShowMessage(
          "Damaged save",
          "Saved progress could not be read, and starts afresh. The old copy has been kept.", "");
    case SaveTrouble::kUnwritable:
      return WVKNative::ShowMessage(
          "Cannot save",
          "The disk may be full or read-only. You can play on, but your progress may be lost.", "");
  }
}

}  // namespace

void TellPlayer(SaveTrouble trouble) {
  if (!RunState<Told>().insert(trouble).second) return;
  World::Current().mailbox()->Post([trouble] { ShowNotice(trouble); });
}

}  // namespace lantern
