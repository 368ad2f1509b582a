// A contact sheet: a grid of captioned snapshots of the running World, saved as one picture.
#pragma once

#include <string>

#include "engine/draw_list.h"

namespace lantern {

class Studio;

class Sheet {
 public:
  // Gives the World's window the size of a cell.
  Sheet(Studio& studio, std::string name, int columns, Vec2 cell);

  // Fills the next cell with what the World shows now.
  void Snap(const std::string& caption = "");
  void Save();

 private:
  Studio& studio_;
  std::string name_;
  int columns_;
  Vec2 cell_;
  int cells_ = 0;
  DrawList picture_;
};

}  // namespace lantern
