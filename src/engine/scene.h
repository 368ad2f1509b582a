// Scenes and templates are functions that build objects. Each registers itself under its name:
//
//   const SceneEntry kScene("_3_GameScene", BuildGameScene);
//   const TemplateEntry kTemplate("Prefabs/FloatingText", BuildFloatingText);
//
// Nothing wakes while such a function runs, so it can bind components to one another in any order.
// When it has returned, the active ones get Awake and OnEnable in the order in which they were
// added.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"

namespace lantern {

class Template {
 public:
  using Builder = std::function<void(Object& root)>;

  Template() = default;
  Template(std::string name, Builder build)
      : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

  // The template registered under a resource path; empty when there is none.
  static Template Find(std::string_view path);
  static std::vector<std::string> AllPaths();

  explicit operator bool() const { return recipe_ != nullptr; }
  // Copies of one template are equal.
  bool operator==(const Template&) const = default;
  const std::string& name() const;

  // The copy is named after the template, followed by "(Clone)".
  Object& Instantiate(Object* parent = nullptr) const;

 private:
  struct Recipe {
    std::string name;
    Builder build;
  };
  const Recipe& recipe() const;

  std::shared_ptr<const Recipe> recipe_;
};

// Throws a FatalError when no template has that path.
Object& Instantiate(std::string_view path, Object* parent = nullptr);

// Holds back waking until `build` has returned, as a template does.
void BuildThenWake(const std::function<void()>& build);

struct TemplateEntry {
  TemplateEntry(std::string path, Template::Builder build);
};

struct SceneEntry {
  SceneEntry(std::string name, std::function<void()> build);
};

struct SceneLoad {
  std::string scene;
  // While false the scene is held back, and the load is never done.
  bool allow_activation = true;
  bool done = false;

  float progress() const { return done ? 1 : 0.9f; }
};

// At the end of the frame, destroys every object that is not kept across scenes and builds the
// named one. A later request replaces an earlier one. An unknown name is reported and changes
// nothing.
std::shared_ptr<SceneLoad> LoadScene(std::string_view name);
const std::string& ActiveScene();
bool SceneExists(std::string_view name);
std::vector<std::string> AllScenes();

// Raised when a new scene has woken.
Event<>& OnSceneLoaded();

}  // namespace lantern
