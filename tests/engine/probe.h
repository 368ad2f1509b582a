// A component that writes down which of its hooks are called.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

namespace lantern {

using Notes = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Notes& notes) : notes_(notes) {}

  void Note(const std::string& what) { notes_.push_back(object().name + " " + what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Update() override { Note("Update"); }

  Notes& notes_;
};

// Something to hang routines and subscriptions on.
inline Component& NewOwner() { return Object::Create("Owner").Add<Component>(); }

}  // namespace lantern
