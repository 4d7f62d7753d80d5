# The game, its desktop entry, its description for software centres and its manual page; content.cmake installs the
# assets.

include(cmake/manual.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/app/usage.txt)
tumbletile_manual_page("${PROJECT_SOURCE_DIR}/src/app/usage.txt" "${CMAKE_BINARY_DIR}/tumbletile.6")

install(TARGETS tumbletile RUNTIME DESTINATION bin)
install(FILES cmake/org.tumbletile.Tumbletile.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME org.tumbletile.Tumbletile.svg)
install(FILES cmake/org.tumbletile.Tumbletile.metainfo.xml DESTINATION share/metainfo)
install(FILES "${CMAKE_BINARY_DIR}/tumbletile.6" DESTINATION share/man/man6)
