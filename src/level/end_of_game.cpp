#include "level/end_of_game.h"

#include "data/db.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "frontend/intro_film.h"
#include "level/level.h"
#include "level/level_names.h"

namespace lantern {

void WVKEndOfGame::Start() {
  the_text->text = DB::COPY().end_of_game_screen().copy();
  // The game gets no frames under the film, so the fade begins when that is over.
  StartRoutine(PlayIntroFilm(FilmSkip::kNever));
  fade_in = true;
}

void WVKEndOfGame::Update() {
  if (!fade_in) return;
  the_overlay->SetAlpha(MoveTowards(the_overlay->alpha(), 0, Time::Delta() * fade_speed));
  if (the_overlay->alpha() > 0) return;
  the_overlay->SetEnabled(false);
  fade_in = false;
}

void WVKEndOfGame::LoadMainMenu() {
  WVKLevel::State().load_main_menu = true;
  LoadScene(SceneName(eWVKLevelNames::_2_LoadScene));
}

}  // namespace lantern
