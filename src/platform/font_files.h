// The fonts that the game writes with, all from the system's packages.
#pragma once

namespace lantern {

// What a Glyph's `face` counts. The last four are in the order of CjkForms.
enum Face {
  kBodyFace,
  kHeadingFace,
  kThaiFace,
  kJapaneseFace,
  kKoreanFace,
  kSimplifiedFace,
  kTraditionalFace,
  kFaceCount
};

struct FontFile {
  const char* path;
  // Within a collection.
  int index;
  const char* package;
  // In ems: makes the lighter fonts as heavy as the body's.
  float added_weight;
};

// Throws a FatalError that names the package when the file is not there.
const FontFile& FontFileOf(int face);

}  // namespace lantern
