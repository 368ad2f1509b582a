/*
 * Gives a battle state its text name, with the state's value as the index into a table of
 * literals.
 */
#include "battle/battle_state.h"

#include <iterator>

namespace lantern {

// Accepts values from 0 up to and including Count, which gives "Count". The index is not checked,
// so a number cast to GameState must be within that range.
std::string_view NameOf(GameState state) {
  // The order must follow the enum: DO_NUKES, at index 3, is the answer for the state whose value
  // is 3. A new state needs its name at the matching place.
  static constexpr std::string_view kNames[] = {"RUNON",
                                                "CHECK_POWERUP_TUTORIAL",
                                                "SHOW_POWERUP_TUTORIAL",
                                                "DO_NUKES",
                                                "DO_NUKES_MID_GAME",
                                                "COLLECT_COLLECTIBLES",
                                                "COLLECT_COLLECTIBLES_DONE",
                                                "TEST_FOR_GAME_OVER",
                                                "GAME_OVER",
                                                "CHECK_TRIGGERS",
                                                "SHOW_DIALOGUE",
                                                "SHOW_DIALOGUE_END",
                                                "SHOW_GIFT",
                                                "TEST_FOR_END_OF_WAVE",
                                                "RUN_TO_WAVE",
                                                "RUN_TO_WAVE_END",
                                                "IDLE",
                                                "TEST_IF_CAN_ATTACK",
                                                "PRE_ENEMY_TURN",
                                                "TEST_IF_ENEMY_CAN_ATTACK",
                                                "RUN_TO_TARGET",
                                                "ATTACK_TARGET_DONE",
                                                "RETURN_TO_HOME",
                                                "RETURNED_HOME",
                                                "ENEMY_RUN_TO_TARGET",
                                                "ENEMY_RETURNED_HOME",
                                                "TURN_ENDS",
                                                "GAME_MAINMENU",
                                                "Count"};
  // The 29 names require Count to be 28. This catches a missing or surplus name, but not two that
  // have changed places.
  static_assert(std::size(kNames) == static_cast<int>(GameState::Count) + 1);
  // The view points at a literal, so it stays valid for the whole run.
  return kNames[static_cast<int>(state)];
}

}  // namespace lantern
