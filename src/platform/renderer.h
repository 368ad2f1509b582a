// Draws a DrawList with SDL. Every texture holds premultiplied alpha, so that light (a colour with
// no alpha) and paint share one blend mode, and one draw call.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/texture_store.h"
#include "platform/window.h"

namespace lantern {

class Renderer {
 public:
  Renderer(SDL_Window* window, bool on_display);

  Vec2 Size() const;
  void Adopt(const DecodedPictures& pictures) { textures_.Adopt(pictures); }
  DrawCost Draw(const DrawList& list);
  void Submit();
  void Present();
  void SavePng(const std::string& file);

 private:
  struct Call {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
  };

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureStore textures_;
  bool on_display_;
  SDL_Color background_{};
  std::vector<Call> calls_;
};

}  // namespace lantern
