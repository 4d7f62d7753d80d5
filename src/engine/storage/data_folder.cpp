/*
 * Maps relative names to paths in one folder, and reads, replaces, rotates and lists the files
 * there. Names pass through `PathOf`, which checks them and, when no folder was chosen yet, has
 * `Path` make a temporary one. `Write` and `Append` hold the write mutex while `Path` briefly
 * takes the path mutex, so code that holds the path mutex must not ask for the write mutex.
 */
#include "engine/storage/data_folder.h"

#include "engine/storage/file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Tumbletile::DataFolder
{
namespace
{

namespace fs = std::filesystem;

struct State
{
    std::mutex pathMutex;
    std::string path;
    // Kept apart from `path`, so that a folder chosen later is not the one removed at exit.
    std::string temporaryPath;
    std::mutex writeMutex;
};

State& TheState()
{
    // Never destroyed, because the log's file is written until the very end.
    static State& state = *new State;
    return state;
}

void Check(const std::error_code& error, const std::string& action, const std::string& path)
{
    if (error)
        throw StorageException("Cannot " + action + " " + path + ": " + error.message());
}

void MakeFolder(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "make the folder", path);
}

void RemoveTemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(TheState().temporaryPath, ignored);
}

std::string MakeTemporaryFolder()
{
    std::string path = fs::temp_directory_path() / "tumbletile-XXXXXX";
    // `mkdtemp` replaces the six X characters in place, so `path` holds the real name afterwards.
    if (!mkdtemp(path.data()))
        throw StorageException("Cannot make the folder " + path);
    std::atexit(RemoveTemporaryFolder);
    return path;
}

std::string PathToWrite(std::string_view name)
{
    std::string path = PathOf(name);
    MakeFolder(fs::path(path).parent_path());
    return path;
}

void Move(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "write", to);
}

}

std::string DefaultPath()
{
    // A relative `XDG_DATA_HOME` is ignored. With `HOME` at /home/player the result is then
    // /home/player/.local/share/tumbletile.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/tumbletile";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tumbletile";
}

void SetPath(const std::string& path)
{
    MakeFolder(path);
    State& state = TheState();
    std::lock_guard lock(state.pathMutex);
    // The folder has to exist by now, and the absolute result stays right if the working directory
    // changes.
    state.path = fs::canonical(path);
}

std::string Path()
{
    State& state = TheState();
    std::lock_guard lock(state.pathMutex);
    if (state.path.empty())
        state.path = state.temporaryPath = MakeTemporaryFolder();
    return state.path;
}

std::string PathOf(std::string_view name)
{
    return PathInside(Path(), name);
}

bool Exists(std::string_view name)
{
    std::error_code ignored;
    return fs::exists(PathOf(name), ignored);
}

std::optional<std::string> Read(std::string_view name)
{
    if (!Exists(name))
        return std::nullopt;
    return File(PathOf(name), File::Mode::Read).ReadAll();
}

void Write(std::string_view name, std::string_view contents)
{
    std::lock_guard lock(TheState().writeMutex);
    const std::string path = PathToWrite(name);
    // The draft lies beside its target, so the rename stays within one folder and swaps the file
    // in a single step.
    const std::string draftPath = path + ".draft";
    try
    {
        File draft(draftPath, File::Mode::Overwrite);
        draft.Write(contents);
        // Flushed before the rename, so that the name does not come to stand for contents that
        // never reached the disk.
        draft.Flush();
        Move(draftPath, path);
    }
    catch (const StorageException&)
    {
        std::error_code ignored;
        fs::remove(draftPath, ignored);
        throw;
    }
}

void Append(std::string_view name, std::string_view contents, std::size_t maxBytes)
{
    std::lock_guard lock(TheState().writeMutex);
    const std::string path = PathToWrite(name);
    std::error_code absent;
    const auto size = fs::file_size(path, absent);
    // With a limit of 1000, a file of 900 bytes and 200 new ones, the old file is moved away
    // first. An empty or absent file is not moved, so contents larger than the limit are still
    // written whole.
    if (!absent && size > 0 && size + contents.size() > maxBytes)
        Move(path, path + ".1");
    File(path, File::Mode::Append).Write(contents);
}

void Rename(std::string_view name, std::string_view newName)
{
    Move(PathOf(name), PathToWrite(newName));
}

bool Delete(std::string_view name)
{
    std::error_code error;
    // An absent file gives false without an error, so only real failures throw.
    const bool deleted = fs::remove(PathOf(name), error);
    Check(error, "delete", PathOf(name));
    return deleted;
}

std::vector<std::string> List(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code absent;
    // The error code turns a missing folder into an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), absent))
    {
        if (entry.is_regular_file())
            names.push_back(fs::path(folder) / entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}
