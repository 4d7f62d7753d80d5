# The game and its desktop entry; content.cmake installs the assets.

install(TARGETS tumbletile RUNTIME DESTINATION bin)
install(FILES cmake/tumbletile.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tumbletile.svg)
