# The programs look for their content in ../share/tumbletile: assets/ as written, and rendered/ as made by the build.
# The build tree has the same layout as an installation, with a link in place of a copy of the assets.

set(TUMBLETILE_SHARE_DIR "${CMAKE_BINARY_DIR}/share/tumbletile")
file(MAKE_DIRECTORY "${TUMBLETILE_SHARE_DIR}/rendered")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${TUMBLETILE_SHARE_DIR}/assets" SYMBOLIC)

install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets" "${TUMBLETILE_SHARE_DIR}/rendered" DESTINATION share/tumbletile)
