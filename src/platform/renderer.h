// Draws a DrawList with SDL. Every texture holds premultiplied alpha, so that light (a colour with
// no alpha) and paint share one blend mode, and one draw call.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/batches.h"
#include "platform/texture_store.h"
#include "platform/window.h"

namespace lantern {

class Renderer {
 public:
  Renderer(SDL_Window* window, bool wait_for_display);

  Vec2 Size() const;
  DrawCost Draw(const DrawList& list);
  void Present();
  void SavePng(const std::string& file);

 private:
  void Draw(const Batch& batch);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureStore textures_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace lantern
