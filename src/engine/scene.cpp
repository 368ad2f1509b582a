/*
 * Keeps named builders of templates and scenes, and swaps one scene for another. The entry
 * constructors fill registries that last as long as the process, while the active scene, the
 * pending load and the loaded event belong to one run. A load request only notes what is wanted;
 * ActivatePendingScene later destroys the old scene and runs the new builder. Both scenes and
 * templates are built through SceneTree, which holds back waking until the outermost build has
 * returned.
 */
#include "engine/scene.h"

#include <fmt/core.h>

#include <map>

#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/scene_tree.h"

namespace lantern {
namespace {

template <typename Entry>
std::map<std::string, Entry, std::less<>>& Registry() {
  // Local to the function, so that it exists when an entry in another file registers during static
  // initialization, whatever the order of the files.
  static std::map<std::string, Entry, std::less<>> entries;
  return entries;
}

template <typename Entry>
std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& entry : Registry<Entry>()) names.push_back(entry.first);
  return names;
}

struct Scenes {
  std::string active;
  std::shared_ptr<SceneLoad> pending;
  Event<> on_loaded;
};

}  // namespace

TemplateEntry::TemplateEntry(std::string path, Template::Builder build) {
  // Must come before the path is moved from. "Prefabs/FloatingText" gives "FloatingText"; without
  // a slash, npos + 1 wraps to 0 and the whole path is the name.
  Template entry(path.substr(path.rfind('/') + 1), std::move(build));
  // A path that is already registered keeps its first template, since emplace does not overwrite.
  Registry<Template>().emplace(std::move(path), std::move(entry));
}

Template Template::Find(std::string_view path) {
  const auto found = Registry<Template>().find(path);
  return found == Registry<Template>().end() ? Template() : found->second;
}

std::vector<std::string> Template::AllPaths() { return RegisteredNames<Template>(); }

const Template::Recipe& Template::recipe() const {
  if (!recipe_) throw std::logic_error("used an empty template");
  return *recipe_;
}

const std::string& Template::name() const { return recipe().name; }

Object& Template::Instantiate(Object* parent) const {
  Object& root = Object::Create(name() + "(Clone)", parent);
  BuildThenWake([&] { recipe().build(root); });
  return root;
}

Object& Instantiate(std::string_view path, Object* parent) {
  const Template found = Template::Find(path);
  if (!found) throw FatalError(fmt::format("there is no template named {}", path));
  return found.Instantiate(parent);
}

void BuildThenWake(const std::function<void()>& build) { SceneTree::Current().Build(build); }

SceneEntry::SceneEntry(std::string name, std::function<void()> build) {
  Registry<Callback>().emplace(std::move(name), std::move(build));
}

bool SceneExists(std::string_view name) { return Registry<Callback>().contains(name); }

std::vector<std::string> AllScenes() { return RegisteredNames<Callback>(); }

std::shared_ptr<SceneLoad> LoadScene(std::string_view name) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{.scene = std::string(name)});
  if (SceneExists(name)) {
    RunState<Scenes>().pending = load;
  } else {
    Log::Error(fmt::format("there is no scene named {}", name));
    // Done at once, so that a caller waiting for it does not wait forever. A load that was already
    // pending stays so.
    load->done = true;
  }
  return load;
}

const std::string& ActiveScene() { return RunState<Scenes>().active; }

Event<>& OnSceneLoaded() { return RunState<Scenes>().on_loaded; }

void ActivatePendingScene() {
  auto& scenes = RunState<Scenes>();
  if (!scenes.pending || !scenes.pending->allow_activation) return;
  // Cleared before anything is destroyed or built, so that a LoadScene called from a hook or
  // builder is kept for the next activation.
  const auto load = std::exchange(scenes.pending, nullptr);

  SceneTree::Current().DestroyScene(false);
  // Set before building, so that the builder and the hooks it leads to already see the new name.
  scenes.active = load->scene;
  // The name is sure to be found: LoadScene checked it, and entries are not removed.
  BuildThenWake(Registry<Callback>().at(load->scene));
  load->done = true;
  Guarded(scenes.on_loaded);
}

}  // namespace lantern
