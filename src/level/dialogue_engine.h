// The dialogue engine walks the rows of the dialogue table a line at a time. It follows their
// requirements, applies their key clauses and reports each step through its events; showing a line
// is up to whoever listens.
//
// It works on the table's own rows, so what it fills in stays for the rest of the run.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "level/dialogue_state.h"

namespace lantern {

class CMLGameKeys;
namespace DBTypes {
struct DIALOGUE;
}
namespace QZT {
class CML;
class cmlData;
}  // namespace QZT

struct TIRQEvent {
  // Without a document, it makes an empty one.
  explicit TIRQEvent(std::shared_ptr<QZT::CML> _data = nullptr);

  // The engine's live document, whose node 1 holds the details: read it during the call.
  std::shared_ptr<QZT::CML> Data;
};

class TIRQ : public Component, public DialogueState {
 public:
  using DIALOGUE = DBTypes::DIALOGUE;
  // The source, and what happened.
  using TIRQEventHandler = Event<Component*, const TIRQEvent&>;

  static constexpr float TIRQ_version = 3;
  // In place of a line's id.
  static constexpr int kEnd = -1;
  static constexpr int kAdvance = -3;
  // What Speak answers.
  static constexpr int kShown = 1;
  static constexpr int kDiverted = 0;  // By a requirement, or by a clause that cannot be read.
  static constexpr int kEnded = -1;
  static constexpr int kTooSoon = -2;

  static CMLGameKeys& GameKeys();

  TIRQ();
  void OnDestroy() override;

  // ---- The conversation

  void StartDialogue(int atIndex);
  bool OpenFile(int startAt);
  int Speak(int id, bool triggerEvent = true);
  void EndDialogue();
  // Allows the next step at once.
  void ForceProgression();
  // The return key moves on; up and down select.
  virtual void HandleInput();

  bool DialogueMayProgress() const;
  bool FileIsLoaded() const { return m_fileIsLoaded; }
  bool HasEnded() const { return currentlySpeakingLine == kEnd || !m_fileIsLoaded; }

  // ---- The rows

  void CopyLines();
  void destroy() { lines.clear(); }
  // An id that no row has finds the first row.
  DIALOGUE* Find(int id) const;
  int LineCount() const;
  const std::vector<DIALOGUE*>& Lines() const { return lines; }

  // The line shown last, even after the end; null before the first.
  DIALOGUE* CurrentLine() const { return currentLine; }
  std::string CurrentText() const;
  std::string WhoIsSpeaking() const;
  std::string WhoIsSpeakingName() const { return WhoIsSpeaking(); }

  // ---- The options, one for each of the line's next ids

  void OptionSelect(int val);
  void OptionPrevious() { OptionSelect(selection - 1); }
  void OptionNext() { OptionSelect(selection + 1); }
  int Selection() const { return selection; }
  bool CurrentIsChoice() const { return true; }
  int CurrentOptionCount() const;
  // 0 when nothing is selected.
  int IDOfNextLine() const;

  // The table has no words for options, so all of these are blank.
  std::vector<std::string> LocalizedText(const DIALOGUE& turn) const;
  const auto& UnformattedText() const { return linesToShow; }
  const std::string& CurrentOptions(int x) const;
  std::string GetConcatenatedText(std::string_view separator) const;

  // ---- The clauses

  std::string TextReplace(std::string_view s) const;
  // Broadcasts the first word below `parent`; any further words travel as a QZT::cmlData.
  void SendOutKeys(const std::vector<std::string>& tempKey);
  void SetParent(Object* root) { parent = root; }

  // ---- The events

  void _OnDialogueStartFailed(const TIRQEvent& e, Component* Instance) const;
  void _OnDialogueStarted(const TIRQEvent& e, Component* Instance) const;
  void _OnSpeakStart(const TIRQEvent& e, Component* Instance) const;
  void _OnSpeakEnd(const TIRQEvent& e, Component* Instance) const;
  void _OnDialogueEnded(const TIRQEvent& e, Component* Instance) const;

  TIRQEventHandler OnDialogueStartFailed;
  // After the first line has been reported.
  TIRQEventHandler OnDialogueStarted;
  TIRQEventHandler OnSpeakStart;
  // With "turn_id", "text" and "choice".
  TIRQEventHandler OnSpeakEnd;
  TIRQEventHandler OnDialogueEnded;

  float time_between_clicks = 0.5f;
  // Keeps a start from making the engine's own object the parent.
  bool EditorVersion = false;
  Handle<Object> parent;
  std::string FormattedText;

 protected:
  static constexpr int maxLinesToShow = 4;

  std::array<std::string, maxLinesToShow> linesToShow;
  int currentlySpeakingLine = kEnd;
  int selection = -1;

 private:
  void Update() override { HandleInput(); }

  void PrepareRows();
  int Step(int id, int diversions);
  int Advance();
  int EndWithError(const std::string& message);
  void ReportLine();
  QZT::cmlData& Details() const;
  void Raise(const TIRQEventHandler& event) { event(this, TIRQEvent(event_data)); }

  std::shared_ptr<QZT::CML> event_data;
  DIALOGUE* currentLine = nullptr;
  // The page of options within the current line.
  int startAtIncrement = -1;
  bool mustProcessReq = false;
  std::vector<DIALOGUE*> lines;
  bool m_fileIsLoaded = false;
};

}  // namespace lantern
