// Loads all the content, so that a misspelt name or a damaged file is found here and not by the one
// player who gets that far. What is missing throws; what the game would pass over is asked for.
#include <gmock/gmock.h>

#include "audio/sound_data.h"
#include "battle/parallax.h"
#include "data/actors.h"
#include "data/audio.h"
#include "data/db.h"
#include "data/enemies.h"
#include "data/heroes.h"
#include "data/powerups.h"
#include "engine/animation_graph.h"
#include "engine/image.h"
#include "engine/particles.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "journey.h"

namespace lantern {
namespace {

// The files of a folder as the game names them: without the folder and the extension.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& path : Resources::List(folder)) {
    const std::size_t start = folder.size() + 1;
    names.push_back(path.substr(start, path.rfind('.') - start));
  }
  EXPECT_FALSE(names.empty()) << folder;
  return names;
}

TEST(Content, EverySceneOpensAndRuns) {
  for (const std::string& scene : AllScenes()) {
    SCOPED_TRACE(scene);
    Game game({.start = FrontEnd::kMap});
    LoadScene(scene);
    game.Step();
    EXPECT_EQ(ActiveScene(), scene);
    game.Wait(1);
  }
}

TEST(Content, EveryStageHasAllItsLayers) {
  // The setting changes every ten levels.
  for (const int level : {0, 10, 20, 30}) {
    const Game game(journey::Save({{"CURRENT_LEVEL", level}}));
    for (const ParalaxLayer& layer : FindComponents<WVKParalaxController>().at(0)->layers) {
      EXPECT_TRUE(layer.img->texture) << layer.bytes;
    }
  }
}

TEST(Content, EveryTemplateAnimationGraphAndEffectLoads) {
  const Game game(journey::Save());
  // Nothing wakes here: most templates need a fight or a map around them for that.
  Object& shelf = Object::Create("Shelf");
  shelf.SetActive(false);
  for (const std::string& path : Template::AllPaths()) {
    EXPECT_NO_THROW(Instantiate(path, &shelf)) << path;
  }
  for (const std::string& name : NamesIn("Animations")) {
    EXPECT_NO_THROW(AnimationGraph::Load(name)) << name;
  }
  for (const std::string& name : NamesIn("Effects")) {
    EXPECT_NO_THROW(shelf.AddChild(name).Add<ParticleSystem>(name)) << name;
  }
}

TEST(Content, EverythingThatATableNamesIsThere) {
  const TestWorld test;
  std::vector<std::string> templates{DB::ACTORS().SHAMUS().avatar};
  for (const auto& hero : DB::HEROES()) templates.push_back("Heroes/" + hero.Prefab);
  for (const auto& enemy : DB::ENEMIES()) templates.push_back("Enemies/" + enemy.Prefab);
  for (const std::string& path : templates) EXPECT_TRUE(Template::Find(path)) << path;

  std::vector<std::string> clips;
  for (const auto& sound : DB::AUDIO()) clips.push_back("Audio/" + sound.path);
  for (const auto& powerup : DB::POWERUPS()) {
    clips.insert(clips.end(), powerup.EffectSound.begin(), powerup.EffectSound.end());
  }
  for (const std::string& path : clips) EXPECT_TRUE(AudioClip::Find(path)) << path;
  EXPECT_TRUE(SoundData::Read("Configuration/SoundData"));
}

}  // namespace
}  // namespace lantern
