/*
 * Keeps the ranks of sorting layers by name in the run's state. Defining a name again replaces its
 * rank, and looking up an unknown one adds nothing.
 */
#include "engine/graphic.h"

#include <map>

#include "engine/run_state.h"

namespace lantern {
namespace {

struct LayerRanks : std::map<std::string, int> {};

}  // namespace

void DefineSortingLayer(const std::string& name, int rank) { RunState<LayerRanks>()[name] = rank; }

int SortingLayerRank(const std::string& name) {
  const auto& ranks = RunState<LayerRanks>();
  const auto found = ranks.find(name);
  return found == ranks.end() ? 0 : found->second;
}

}  // namespace lantern
