# The programs look for their content in ../share/tumbletile: assets/ as written, and rendered/ as made by the build.
# The build tree has the same layout as an installation, with a link in place of a copy of the assets.

set(TUMBLETILE_SHARE_DIR "${CMAKE_BINARY_DIR}/share/tumbletile")
file(MAKE_DIRECTORY "${TUMBLETILE_SHARE_DIR}/rendered")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${TUMBLETILE_SHARE_DIR}/assets" SYMBOLIC)

install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets" "${TUMBLETILE_SHARE_DIR}/rendered" DESTINATION share/tumbletile)

add_subdirectory(authoring/levels)
add_subdirectory(authoring/sounds)
add_subdirectory(authoring/pictures)

# The programs that run the game need the sounds and the pictures. No library does, so compiling never waits for them.
function(tumbletile_depend_on_content)
    set(folders engine kit device foundation app ${TUMBLETILE_GAME_FOLDERS})
    list(TRANSFORM folders APPEND _tests OUTPUT_VARIABLE test_programs)
    foreach(program tumbletile drive bench ${test_programs})
        if(TARGET ${program})
            add_dependencies(${program} sounds pictures)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER CALL tumbletile_depend_on_content)
