// Lists the save document's keys with their amounts, to show what the dialogue scripts have given
// and taken. It fills its object, which belongs on a canvas.
#pragma once

#include "engine/component.h"

namespace lantern {

class Text;

class GameKeysView final : public Component {
 private:
  void Update() override;

  Handle<Text> list_;
};

}  // namespace lantern
