# The game finds these from where its program lies (see src/platform/installation.cpp), so the installed
# tree can be moved as a whole.
install(TARGETS copper-lantern DESTINATION bin)
install(TARGETS film DESTINATION lib/copper-lantern)
install(DIRECTORY assets/ ${built_assets}/ DESTINATION share/copper-lantern PATTERN "*.md" EXCLUDE)
install(FILES packaging/copper-lantern.desktop DESTINATION share/applications)
install(FILES art/pictures/icon.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME copper-lantern.svg)
