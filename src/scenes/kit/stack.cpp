/*
 * Counts the showing children afresh on each Animate, so the rest close up when one is hidden.
 */
#include "scenes/kit/stack.h"

namespace lantern {

void Stack::Animate() {
  std::vector<Object*> showing = object().children();
  std::erase_if(showing, [](const Object* child) { return !child->active_self(); });
  // Three children stand at -1, 0 and 1 steps, two at -0.5 and 0.5.
  float place = (1 - static_cast<float>(showing.size())) / 2;
  for (Object* child : showing) child->anchored_position = step_ * place++;
}

}  // namespace lantern
