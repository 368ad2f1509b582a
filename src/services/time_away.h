// Counts the minutes between leaving the game and coming back, which offline earnings pay for.
#pragma once

namespace lantern::TimeAway {

void NoteLeaving();
// Adds the whole minutes since NoteLeaving to the saved count, once.
void CountAbsence();
// Opens the offline-earnings screen when an hour has gathered and the main menu is showing.
void OfferEarnings();

}  // namespace lantern::TimeAway
