# The pictures are made from art/ at build time, into the build folder's own assets.
set(built_assets ${PROJECT_BINARY_DIR}/assets)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS art/*.svg)
# Changes when a source is removed or renamed, which no time stamp would show.
file(CONFIGURE OUTPUT art_sources.txt CONTENT "${art_sources}")
add_custom_command(
  OUTPUT ${built_assets}/Atlases/index.json
  COMMAND ${PROJECT_SOURCE_DIR}/tools/make_atlases ${PROJECT_SOURCE_DIR}/art ${built_assets}
  DEPENDS ${art_sources} tools/make_atlases ${PROJECT_BINARY_DIR}/art_sources.txt
  COMMENT "Drawing the atlases"
  VERBATIM)
add_custom_target(art ALL DEPENDS ${built_assets}/Atlases/index.json)
