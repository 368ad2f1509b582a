/*
 * Drives a conversation through the dialogue table, from StartDialogue to EndDialogue. Opening
 * fills gaps in the rows and speaks the first line; after that, Speak announces a step and Step
 * carries it out. A step passes the click throttle, picks its row, tests the requirements, applies
 * the key clause and then reports the line, in that order, so a line that diverts changes no keys.
 * The events share one document, whose details are rewritten as the step goes on, and the throttle
 * is shared between engines.
 */
#include "level/dialogue_engine.h"

#include <algorithm>

#include "core/strings.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/input.h"
#include "engine/time.h"
#include "level/dialogue_clauses.h"
#include "progress/saved_field.h"
#include "text/dialogue_lines.h"

namespace lantern {
namespace {

// One for all engines.
double& click_allowed_at_time() {
  struct Throttle {
    double until = 0;
  };
  return RunState<Throttle>().until;
}

void CloseUpBlankLines(DTranslation& row) {
  constexpr int kMostPasses = 5;
  constexpr std::string_view kBlankLine = "\n\n";
  if (row.Text().find(kBlankLine) == std::string::npos) return;

  std::string text = row.Text();
  // One pass about halves a run of line breaks, since the search moves on after each removal: 4
  // become 2, then 1. Five passes bring runs of up to 32 down to a single break.
  for (int pass = 0; pass < kMostPasses; ++pass) {
    for (std::size_t at = 0; (at = text.find(kBlankLine, at)) != std::string::npos; ++at) {
      text.erase(at, 1);
    }
  }
  row.SetText(std::move(text));
}

}  // namespace

TIRQEvent::TIRQEvent(std::shared_ptr<QZT::CML> _data)
    : Data(_data ? std::move(_data) : std::make_shared<QZT::CML>()) {}

CMLGameKeys& TIRQ::GameKeys() { return Inventory::inventory(); }

TIRQ::TIRQ() : event_data(std::make_shared<QZT::CML>()) {
  State() = eTIRQState::Inactive;
  CopyLines();
  // Details() finds its node by position, so this one must be added before "EventDetails".
  event_data->AddNode("TIRQEvent", "TIRQ Version=" + FloatText(TIRQ_version));
  event_data->AddNode("EventDetails");
}

void TIRQ::OnDestroy() {
  // Otherwise leaving a scene in mid-sentence would lock the next scene's board.
  if (!HasEnded()) State() = eTIRQState::Inactive;
}

void TIRQ::StartDialogue(int atIndex) {
  // Needed before the file opens, because the first line's key clause may already broadcast
  // commands to it.
  if (!parent && !EditorVersion) parent = object();

  const bool opened = OpenFile(atIndex);
  // Asks HasEnded() rather than `opened`: a first line that diverts counts as opened even if the
  // diversion ran straight into the end.
  State() = HasEnded() ? eTIRQState::Inactive : eTIRQState::Active;
  if (opened) return Raise(OnDialogueStarted);

  currentlySpeakingLine = kEnd;
  Raise(OnDialogueStartFailed);
  Utils::LogError(Details()["message"] + " " + std::to_string(atIndex));
}

bool TIRQ::OpenFile(int startAt) {
  // EndDialogue empties the list, so a second conversation has to collect the rows again.
  if (lines.empty()) CopyLines();
  PrepareRows();
  Details().Clear();
  // Set ahead of the first line so that HasEnded() is already false for listeners when that line
  // is reported.
  m_fileIsLoaded = true;

  // A click window left by an earlier line could refuse the first step with kTooSoon, and the
  // start would fail.
  ForceProgression();
  m_fileIsLoaded = Speak(startAt) >= 0;
  Details().Clear();
  if (!m_fileIsLoaded) Details().Set("message", "Unable to start dialogue");
  return m_fileIsLoaded;
}

void TIRQ::PrepareRows() {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    DIALOGUE& line = *lines[i];
    // Rows are filled from the top, so a name carries down through several blank rows. Below, a
    // row without a successor gets the row after it, and the last of the table gets the first.
    if (line.Who.empty() && i > 0) line.Who = lines[i - 1]->Who;
    if (line.Next.empty()) line.Next = {lines[(i + 1) % lines.size()]->id};
    CloseUpBlankLines(line);
  }
}

int TIRQ::Speak(int id, bool triggerEvent) {
  if (triggerEvent) {
    // Raised before the throttle is checked, so listeners hear of refused steps too. Diversions go
    // through Step directly and do not raise it again.
    Details().Clear();
    Raise(OnSpeakStart);
  }
  return Step(id, 0);
}

int TIRQ::Step(int id, int diversions) {
  // Ending is never held back, whether asked for by id or reached as the selected next line.
  if (id != kEnd && !DialogueMayProgress() && IDOfNextLine() != kEnd) {
    Utils::Log("My, what fast fingers you have. Permission denied! Turn:" + std::to_string(id));
    if (id == kAdvance) Utils::Log("Next turn: " + std::to_string(IDOfNextLine()));
    return kTooSoon;
  }

  int target = id;
  mustProcessReq = true;
  if (id == kAdvance && currentlySpeakingLine >= 0) {
    target = Advance();
  } else if (id == kAdvance && lines.empty()) {
    Utils::LogError("Somehow this dialogue was trying to speak when there was nothing to speak");
    return kEnded;
  } else if (id == kAdvance) {
    target = lines[0]->id;
  } else if (id != kEnd && id == currentlySpeakingLine) {
    // A requirement that leads back to its own line also ends the dialogue here.
    return EndWithError("User provided line number with no dialogue to show: " +
                        std::to_string(id));
  }
  if (target == kEnd) {
    EndDialogue();
    return kEnded;
  }

  // False just when Advance turns to another page of the same line. The page is then kept, and the
  // clauses are not applied a second time.
  if (mustProcessReq) startAtIncrement = 0;
  if (target != currentlySpeakingLine) {
    selection = 0;
    currentLine = Find(target);
    // Taken from the row and not from `target`, since Find answers an unknown id with the first
    // row.
    currentlySpeakingLine = currentLine->id;
  }

  if (mustProcessReq) {
    const DIALOGUE& line = *currentLine;
    try {
      if (const auto instead = FailedRequirement(line.id, line.Require, GameKeys())) {
        // Requirements change no key, so a trail longer than the table is going round in a ring.
        if (diversions < LineCount()) {
          Step(*instead, diversions + 1);
        } else {
          EndWithError("The requirements form a ring through line " + std::to_string(line.id));
        }
        // Says nothing of how the diverted step came out, which may have shown a line or ended the
        // dialogue; HasEnded() tells.
        return kDiverted;
      }
      ApplyKeyClause(line.id, line.Keys, GameKeys(),
                     [this](const std::vector<std::string>& words) { SendOutKeys(words); });
    } catch (const InvalidReqDefinitionException& error) {
      // The line stays current but is not reported, and no new click window starts, so the next
      // advance can leave it at once.
      Utils::Log(std::string("Detected an incorrectly formatted Requirement field on line: ") +
                 error.what());
      return kDiverted;
    } catch (const InvalidKeyDefinitionException& error) {
      Utils::Log(std::string("Detected an incorrectly formatted Key field on line: ") +
                 error.what());
      return kDiverted;
    }
  }

  ReportLine();
  click_allowed_at_time() = Time::Now() + time_between_clicks;
  return kShown;
}

// To the next page of options, or else to the selected line.
int TIRQ::Advance() {
  ++startAtIncrement;
  // With 6 options, the first advance shows the second page, as 4 is below 6, and the next one
  // moves on, as 8 is not. A line with up to 4 options is left at the first advance.
  mustProcessReq = startAtIncrement * maxLinesToShow >= std::ssize(LocalizedText(*currentLine));
  return mustProcessReq ? IDOfNextLine() : currentlySpeakingLine;
}

void TIRQ::ReportLine() {
  const std::vector<std::string> options = LocalizedText(*currentLine);
  for (int slot = 0; slot < maxLinesToShow; ++slot) {
    const int index = startAtIncrement * maxLinesToShow + slot;
    linesToShow[slot] = index < std::ssize(options) ? TextReplace(options[index]) : "";
  }

  FormattedText = TextReplace(currentLine->Text());
  // Written back to the row, so a later visit finds the placeholders already replaced and repeats
  // the values of the first showing.
  currentLine->SetText(FormattedText);

  Details().Clear();
  Details().Seti("turn_id", currentLine->id);
  Details().Set("text", FormattedText);
  Details().Set("choice", "true");
  Raise(OnSpeakEnd);
}

int TIRQ::EndWithError(const std::string& message) {
  Utils::LogError(message);
  EndDialogue();
  return kEnded;
}

void TIRQ::EndDialogue() {
  m_fileIsLoaded = false;
  // The engine is closed before the event goes out, so listeners find HasEnded() true. The current
  // row is kept for CurrentLine().
  currentlySpeakingLine = kEnd;
  State() = eTIRQState::Inactive;
  destroy();
  Details().Clear();
  Raise(OnDialogueEnded);
}

void TIRQ::ForceProgression() { click_allowed_at_time() = 0; }

bool TIRQ::DialogueMayProgress() const { return click_allowed_at_time() <= Time::Now(); }

void TIRQ::HandleInput() {
  if (HasEnded() || State() != eTIRQState::Active) return;
  if (Input::KeyPressed("return")) Speak(kAdvance);
  if (Input::KeyPressed("up")) OptionPrevious();
  if (Input::KeyPressed("down")) OptionNext();
}

void TIRQ::CopyLines() {
  linesToShow = {};
  lines.clear();
  // These point into the table itself, so its rows must not move while the list is in use.
  for (DIALOGUE& row : DB::DIALOGUE()) lines.push_back(&row);
}

DBTypes::DIALOGUE* TIRQ::Find(int id) const {
  if (currentLine && currentLine->id == id) return currentLine;
  auto& table = DB::DIALOGUE();
  const auto found = std::ranges::find(table, id, &DIALOGUE::id);
  // The fallback needs a table with at least one row.
  return found == table.end() ? &table[0] : &*found;
}

int TIRQ::LineCount() const { return DB::DIALOGUE().Length(); }

std::string TIRQ::CurrentText() const { return currentLine ? currentLine->Text() : ""; }

std::string TIRQ::WhoIsSpeaking() const { return currentLine ? currentLine->Who : ""; }

void TIRQ::OptionSelect(int val) {
  // Out-of-range choices are ignored, so stepping past either end keeps the selection instead of
  // wrapping round.
  if (val >= 0 && val < CurrentOptionCount()) selection = val;
}

int TIRQ::CurrentOptionCount() const {
  return currentLine ? static_cast<int>(currentLine->Next.size()) : 0;
}

int TIRQ::IDOfNextLine() const {
  return selection >= 0 && selection < CurrentOptionCount() ? currentLine->Next[selection] : 0;
}

std::vector<std::string> TIRQ::LocalizedText(const DIALOGUE& turn) const {
  // The number of entries matters even though they are blank: Advance and ReportLine count pages
  // by it.
  return std::vector<std::string>(std::max<std::size_t>(turn.Next.size(), 1));
}

const std::string& TIRQ::CurrentOptions(int x) const {
  return linesToShow[x >= 0 && x < maxLinesToShow ? x : 0];
}

std::string TIRQ::GetConcatenatedText(std::string_view separator) const {
  // Empty slots keep their separators, so the result has three of them however few options there
  // are.
  std::string joined = linesToShow[0];
  for (int slot = 1; slot < maxLinesToShow; ++slot) joined.append(separator) += linesToShow[slot];
  return joined;
}

std::string TIRQ::TextReplace(std::string_view s) const { return FillPlaceholders(s, GameKeys()); }

void TIRQ::SendOutKeys(const std::vector<std::string>& tempKey) {
  if (!parent) return Utils::Log("No parent defined. Key will not be processed");
  Message command{tempKey.at(0), {}};
  // A lone word such as "EndConversation" goes out without an argument, and the receiver has to
  // supply its own default.
  if (tempKey.size() > 1) command.argument = CommandArguments(tempKey);
  parent->BroadcastMessage(command);
}

QZT::cmlData& TIRQ::Details() const { return *(*event_data)[1]; }

// These forwarders let a caller name the source of an event, where Raise passes the engine itself.
void TIRQ::_OnDialogueStartFailed(const TIRQEvent& e, Component* Instance) const {
  OnDialogueStartFailed(Instance, e);
}

void TIRQ::_OnDialogueStarted(const TIRQEvent& e, Component* Instance) const {
  OnDialogueStarted(Instance, e);
}

void TIRQ::_OnSpeakStart(const TIRQEvent& e, Component* Instance) const {
  OnSpeakStart(Instance, e);
}

void TIRQ::_OnSpeakEnd(const TIRQEvent& e, Component* Instance) const { OnSpeakEnd(Instance, e); }

void TIRQ::_OnDialogueEnded(const TIRQEvent& e, Component* Instance) const {
  OnDialogueEnded(Instance, e);
}

}  // namespace lantern
