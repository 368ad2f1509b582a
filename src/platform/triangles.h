// Turns quads into the triangles that SDL draws. A mask cuts the triangles themselves: as a state
// of the driver it would cost a draw call each time it changed.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/draw_list.h"

namespace lantern {

// Light is a colour without alpha.
SDL_Color Premultiplied(Color color, Blend blend);

// Three vertices to a triangle, all within the window and the quads' masks.
std::vector<SDL_Vertex> Triangulate(std::span<const Quad> quads, Vec2 window);

float PixelsUnder(std::span<const SDL_Vertex> triangles);

}  // namespace lantern
