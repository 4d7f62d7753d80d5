#pragma once

#include "engine/assets/asset_exception.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, by their path inside the assets folder ("art/coin.svg"). What the build renders,
/// such as sounds, is found under the same paths. A path that would leave the folder throws. Usable from any thread.
namespace Tumbletile::AssetFiles
{

/// The assets folder, ../share/tumbletile/assets from the program; in a build tree that is a link to the sources.
/// Empty when it does not exist.
std::string Root();

/// Looks in this folder before all others; for tests that bring files of their own.
void AddRoot(const std::string& folder);

bool Exists(std::string_view path);

/// These three throw `AssetException`, naming the file, when it is missing or cannot be read.
std::string PathOf(std::string_view path);
std::string ReadText(std::string_view path);
std::vector<std::uint8_t> ReadBytes(std::string_view path);

/// The paths of the files in a folder and its sub-folders that end in `suffix`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");

}
