# Every folder of src/ is one static library, NAME_library, which the target NAME builds.

set(TUMBLETILE_GAME_FOLDERS
    app_core tile_match level_hud ui_toolkit metagame scenes store ads analytics challenges platform debug)

# Holds the precompiled standard headers that all other targets reuse.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/empty.cpp" CONTENT "")
add_library(precompiled OBJECT "${CMAKE_BINARY_DIR}/empty.cpp")
target_precompile_headers(precompiled PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled.h")

function(tumbletile_use_precompiled_headers target)
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# tumbletile_add_folder(NAME [LIBRARY...]) builds src/NAME on top of the given libraries.
function(tumbletile_add_folder name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources "${CMAKE_BINARY_DIR}/empty.cpp")
    endif()
    add_library(${name}_library STATIC ${sources})
    target_include_directories(${name}_library PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name}_library PUBLIC ${ARGN})
    tumbletile_use_precompiled_headers(${name}_library)
    add_custom_target(${name} DEPENDS ${name}_library)
endfunction()
