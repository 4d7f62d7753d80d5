#pragma once

#include "engine/storage/storage_exception.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The folder that holds everything the game keeps between launches. Names are relative to it and may have
/// sub-folders, which are made as needed; a name that would leave the folder throws. Usable from any thread.
namespace Tumbletile::DataFolder
{

/// Where a player's data goes unless told otherwise: `$XDG_DATA_HOME/tumbletile`.
std::string DefaultPath();

/// Chooses the folder and makes it, or throws `StorageException`. A program that never calls this, such as a test,
/// gets a temporary folder that is removed when it ends.
void SetPath(const std::string& path);

std::string Path();
std::string PathOf(std::string_view name);

bool Exists(std::string_view name);

/// The file's contents; nothing when it is absent. Throws `StorageException` when it is there but cannot be read.
std::optional<std::string> Read(std::string_view name);

/// Replaces the file whole or not at all, or throws `StorageException`.
void Write(std::string_view name, std::string_view contents);

/// Adds to the file's end, or throws `StorageException`. A file that would outgrow `maxBytes` first becomes NAME.1,
/// in place of the previous one.
void Append(std::string_view name, std::string_view contents, std::size_t maxBytes);

/// Replaces any file that has the new name, or throws `StorageException`.
void Rename(std::string_view name, std::string_view newName);

/// Returns whether there was a file to delete.
bool Delete(std::string_view name);

/// The names of the files directly inside a sub-folder, sorted, each with the sub-folder in front.
std::vector<std::string> List(std::string_view folder);

}
