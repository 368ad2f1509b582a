/*
 * Keeps one text of remarks for the run and shows it in a strip that a single surviving component
 * builds and refreshes. Setting a message changes the shared text and restarts the timer that
 * clears it; Update then copies the text to the label. The component is found or made on demand,
 * so a message can be set before any scene holds one.
 */
#include "core/developer/status_message.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/run_state.h"

namespace lantern::QZT {
namespace {

constexpr float kSecondsShown = 3;
constexpr int kOverEverything = 1000;

struct Status {
  std::string statusMessage;
  Handle<StatusMessage> instance;
};

}  // namespace

Handle<StatusMessage> StatusMessage::Instance() {
  // A reference to the shared slot, so what is found or made below is remembered for later calls.
  Handle<StatusMessage>& instance = RunState<Status>().instance;
  if (instance) return instance;
  for (StatusMessage* found : FindComponents<StatusMessage>()) {
    if (instance) {
      found->SetEnabled(false);
    } else {
      instance = found;
    }
  }
  if (!instance) instance = Object::Create("StatusMessage").Add<StatusMessage>();
  return instance;
}

const std::string& StatusMessage::Message() { return RunState<Status>().statusMessage; }

void StatusMessage::SetMessage(const std::string& value) {
  RunState<Status>().statusMessage.insert(0, value + "\n");
  StatusMessage& status = *Instance();
  // Without this an older remark's timer would still run and clear the new one too early.
  status.pending_clear_.Kill();
  status.pending_clear_ = After(status, kSecondsShown, ClearStatusMessage);
}

void StatusMessage::ClearStatusMessage() {
  Instance()->pending_clear_.Kill();
  RunState<Status>().statusMessage.clear();
}

void StatusMessage::Awake() {
  Handle<StatusMessage>& instance = RunState<Status>().instance;
  // A second copy destroys its object and returns before building anything, so its strip stays
  // null and Update leaves it alone.
  if (instance && instance.get() != this) {
    object().Destroy();
    return;
  }
  instance = this;
  object().KeepAcrossScenes();
  BuildStrip();
}

void StatusMessage::BuildStrip() {
  // With the window as its reference, a unit of this canvas is a pixel.
  object().Add<Canvas>(kOverEverything, Screen::Size());
  strip_ = object().AddChild("Strip");
  strip_->anchor_min = {0, 0};
  // The anchors span the window's full width, and a size of -20 makes the strip 20 pixels narrower
  // than that.
  strip_->anchor_max = {1, 0};
  strip_->anchored_position = {0, 35};
  strip_->size = {-20, 60};
  strip_->Add<Image>(kBlack.WithAlpha(0.7f));
  strip_->Add<RectMask>();
  strip_->SetActive(false);

  Object& words = strip_->AddChild("Text");
  words.Stretch();
  words.anchored_position = {0, -1.5f};
  words.size = {-20, -3};
  label_ = words.Add<Text>("", skin);
}

void StatusMessage::Update() {
  if (!strip_) return;
  // Just the child is switched off, not this object, so Update keeps running and can show the
  // strip again.
  strip_->SetActive(!Message().empty());
  label_->text = Message();
}

}  // namespace lantern::QZT
