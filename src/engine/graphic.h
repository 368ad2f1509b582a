// What every visible component has in common, and the components that change how a whole branch of
// the tree is drawn.
//
// A canvas, the stage and a SortingGroup each draw what they hold by `order`, and in the order of
// the tree where that is equal. Canvases with an order below 0 lie behind the stage.
#pragma once

#include <optional>
#include <string>

#include "engine/object.h"

namespace lantern {

class Painter;

class Fadeable : public Component {
 public:
  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

// A disabled graphic is not drawn.
class Graphic : public Fadeable {
 public:
  float alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }
  virtual void Draw(Painter& painter) const = 0;

  Color color;
  int order = 0;
  // Layers that DefineSortingLayer has ranked outweigh `order`; every other name ranks 0.
  std::string sorting_layer;
};

void DefineSortingLayer(const std::string& name, int rank);
int SortingLayerRank(const std::string& name);

// Fades everything at and below its object, and can switch its controls off.
class CanvasGroup final : public Fadeable {
 public:
  float alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = alpha; }

  // When false, touches pass through the branch.
  bool touchable = true;

 private:
  float alpha_ = 1;
};

// Cuts everything at and below its object off at the object's rectangle.
class RectMask final : public Component {};

// Sorts its branch by itself, and gives it one place among its neighbours.
class SortingGroup final : public Component {
 public:
  explicit SortingGroup(int order = 0) : order(order) {}

  int order;
};

// Draws its branch flat and facing the camera, x to the right and y up, however the object and its
// ancestors are turned or mirrored.
class Billboard final : public Component {};

}  // namespace lantern
