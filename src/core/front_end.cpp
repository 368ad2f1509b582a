/*
 * Both functions share one ChosenFrontEnd in the state of the run, and its default makes choosing
 * optional.
 */
#include "core/front_end.h"

#include "engine/run_state.h"

namespace lantern {
namespace {

struct ChosenFrontEnd {
  FrontEnd front_end = FrontEnd::kGame;
};

}  // namespace

void ChooseFrontEnd(FrontEnd front_end) { RunState<ChosenFrontEnd>().front_end = front_end; }

FrontEnd CurrentFrontEnd() { return RunState<ChosenFrontEnd>().front_end; }

}  // namespace lantern
