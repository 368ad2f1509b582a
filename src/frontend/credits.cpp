/*
 * Both a tap and the back key end in CloseScreen, which plays the clip, hands the key's focus back
 * to the main menu and destroys the parent object. CreditsScreen just destroys its root.
 */
#include "frontend/credits.h"

#include "audio/audio_loader.h"
#include "frontend/back_key.h"

namespace lantern {

void VQMCreditsScreen::CloseScreen() {
  WVKAudioLoader::Instance()->Play(clip_id, 0);
  UnregisterBackButton();
  object().parent()->Destroy();
}

void VQMCreditsScreen::RegisterBackButton() {
  BackButtonScanner::current_focus() = Focus;
  ListenForBackKey(*this);
}

void VQMCreditsScreen::UnregisterBackButton() {
  BackButtonScanner::current_focus() = eBackButtonFocus::MainMenu;
  IgnoreBackKey(*this);
}

void VQMCreditsScreen::BackButtonResponse() {
  // The key is ignored while another screen holds the focus.
  if (Focus == BackButtonScanner::current_focus()) CloseScreen();
}

void VQMCreditsScreen::OnPointerUp(bool inside) {
  if (inside) CloseScreen();
}

void CreditsScreen::OnPointerUp(bool inside) {
  if (inside) parent_root->Destroy();
}

}  // namespace lantern
