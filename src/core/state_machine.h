// The state machine under the board, the battle, the characters and the sliding panels: a table
// from state to action. It schedules nothing; its owner decides when a state changes and when its
// action runs. A leech is a second table over the same states, which the owners use for per-frame
// actions.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "core/utils.h"

namespace lantern::QZT {

using StateAction = std::function<void()>;

template <typename T>
class qztStateMachine {
 public:
  virtual ~qztStateMachine() = default;

  // While there is no current action, a new state becomes current, without its action running.
  void AddState(const T& statename, StateAction function = {}) {
    const bool added = StateFunctions.insert_or_assign(statename, std::move(function)).second;
    if (added && !currentAction) SetState(statename);
  }

  // Removing the current state leaves it current.
  bool RemoveState(const T& statename) { return StateFunctions.erase(statename) > 0; }

  // Runs nothing, and refuses a state that was never added.
  virtual bool SetState(const T& to) {
    const auto found = StateFunctions.find(to);
    if (found == StateFunctions.end()) {
      Utils::Log("Cannot find state " + Describe(to));
      return false;
    }
    currentState = to;
    currentAction = found->second;
    return true;
  }

  bool PerformAction() {
    // A copy, since the action may change the state.
    if (const StateAction action = currentAction) action();
    return true;
  }

  bool PerformAction(const T& action) {
    if (action != currentState) SetState(action);
    return PerformAction();
  }

  bool CompareState(const T& state) const { return currentState == state; }
  const T& CurrentState() const { return currentState; }

 private:
  static std::string Describe(const T& state) {
    if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<int>(state));
    } else {
      return std::string(state);
    }
  }

  std::map<T, StateAction> StateFunctions;
  T currentState{};
  StateAction currentAction;
};

template <typename T>
class qztStateMachineLeech {
 public:
  explicit qztStateMachineLeech(const qztStateMachine<T>& source) : source(source) {}

  void AddState(const T& statename, StateAction function = {}) {
    StateFunctions.insert_or_assign(statename, std::move(function));
  }
  bool RemoveState(const T& statename) { return StateFunctions.erase(statename) > 0; }

  bool PerformAction() {
    const auto found = StateFunctions.find(CurrentState());
    if (found != StateFunctions.end() && found->second) found->second();
    return true;
  }

  bool CompareState(const T& state) const { return source.CompareState(state); }
  const T& CurrentState() const { return source.CurrentState(); }
  const qztStateMachine<T>& Source() const { return source; }

 private:
  const qztStateMachine<T>& source;
  std::map<T, StateAction> StateFunctions;
};

}  // namespace lantern::QZT
