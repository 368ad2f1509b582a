// Films, by FFmpeg. Its libraries are large and most runs show no film, so they sit in a module of
// their own that is loaded on first use.
#pragma once

#include <memory>
#include <string>

#include "engine/film.h"

namespace lantern {

std::unique_ptr<FilmDecoder> MakeFilmDecoder(std::string module_file);

}  // namespace lantern
