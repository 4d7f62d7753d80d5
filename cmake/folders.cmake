# Every folder of src/ is one static library, NAME_library, which the target NAME builds.

set(TUMBLETILE_GAME_FOLDERS
    app_core tile_match level_hud ui_toolkit metagame scenes store ads analytics challenges events platform debug tools)

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/empty.cpp" CONTENT "")

# tumbletile_use_precompiled_headers(TARGET SET) gives a target cmake/precompiled/SET.h, which is compiled once.
function(tumbletile_use_precompiled_headers target set)
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
        return()
    endif()
    if(NOT TARGET precompiled_${set})
        add_library(precompiled_${set} OBJECT "${CMAKE_BINARY_DIR}/empty.cpp")
        target_include_directories(precompiled_${set} PRIVATE "${PROJECT_SOURCE_DIR}/src")
        target_precompile_headers(precompiled_${set} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled/${set}.h")
        # Without the time stamps, ccache can reuse what was compiled on top of it.
        target_compile_options(precompiled_${set} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
        # With the presets, ccache hashes a checksum of what the header holds in place of the header itself.
        if(CCACHE)
            set_target_properties(precompiled_${set} PROPERTIES CXX_COMPILER_LAUNCHER
                "${PROJECT_SOURCE_DIR}/cmake/precompiled_header.sh;${PROJECT_SOURCE_DIR};${CMAKE_BINARY_DIR};${CCACHE}")
        endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM precompiled_${set})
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
    if(name STREQUAL "runtime")
        tumbletile_use_precompiled_headers(${name}_library standard)
    elseif(name MATCHES "^(engine|kit)$")
        tumbletile_use_precompiled_headers(${name}_library engine)
    else()
        tumbletile_use_precompiled_headers(${name}_library game)
    endif()
    add_custom_target(${name} DEPENDS ${name}_library)
endfunction()
