# The compiler, its flags and the system libraries.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 destroys temporaries inside co_await twice. Use a preset, which selects clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

option(TUMBLETILE_WERROR "Treat warnings as errors" OFF)
set(TUMBLETILE_COMPILE_OPTIONS "" CACHE STRING "Further compiler options for the project's own code")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
    # Given a base_dir, ccache makes the paths in the options relative, so that checkouts at other paths share what it
    # keeps. Two would still name the checkout: the header that CMake includes beside its precompiled form, which clang
    # does not need, and the folder that debugging information records, which becomes ".". For the objects compiled on
    # top of a precompiled header, see cmake/precompiled_header.sh.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The game's rules round in true single precision, so multiplications and additions must not be fused.
add_compile_options(-ffp-contract=off -pthread ${TUMBLETILE_COMPILE_OPTIONS})
# A library whose functions nothing calls is not loaded with the program: the image, sound, crypto, database and
# database client libraries, whose headers the runtime and the engine use, are loaded when first needed
# (`SharedLibrary`).
add_link_options(-pthread -Wl,--as-needed)

# A reference left out of a template's wiring is always an error.
add_compile_options(-Wall -Wextra -Wsuggest-override -Werror=missing-designated-field-initializers)
# With this compiler, std::stable_sort warns about a deprecated function inside the standard library itself.
add_compile_options(-Wno-deprecated-declarations)
if(TUMBLETILE_WERROR)
    add_compile_options(-Werror)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(RUNTIME_LIBRARIES REQUIRED IMPORTED_TARGET fmt icu-uc icu-i18n libcrypto zlib)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image pangocairo pangoft2 fontconfig librsvg-2.0 openal libmariadb)
# Loaded when first needed, so only their headers are used here.
pkg_check_modules(LOADED_LIBRARIES REQUIRED libcurl sqlite3)
