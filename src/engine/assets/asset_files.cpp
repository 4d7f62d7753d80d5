/*
 * Finds asset files by trying a list of root folders in order. Each search copies the list under a
 * lock and then works without it. Path queries and reads go through Locate, where the first root
 * that has the file wins, while List merges what the roots hold.
 */
#include "engine/assets/asset_files.h"

#include "engine/storage/file.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace Tumbletile::AssetFiles
{
namespace
{

namespace fs = std::filesystem;

fs::path SharedFolder()
{
    std::error_code ignored;
    // For /opt/game/bin/play this gives /opt/game/share/tumbletile. If the link can't be read, the
    // result is relative to the working directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/tumbletile";
}

struct SearchPath
{
    std::mutex mutex;
    std::vector<std::string> roots = {SharedFolder() / "assets", SharedFolder() / "rendered"};
};

SearchPath& TheSearchPath()
{
    static SearchPath searchPath;
    return searchPath;
}

std::vector<std::string> Roots()
{
    std::lock_guard lock(TheSearchPath().mutex);
    return TheSearchPath().roots;
}

std::optional<std::string> Locate(std::string_view path)
{
    for (const std::string& root : Roots())
    {
        std::error_code ignored;
        if (std::string candidate = PathInside(root, path); fs::exists(candidate, ignored))
            return candidate;
    }
    return std::nullopt;
}

}

std::string Root()
{
    std::error_code ignored;
    return fs::canonical(SharedFolder() / "assets", ignored);
}

void AddRoot(const std::string& folder)
{
    SearchPath& searchPath = TheSearchPath();
    std::lock_guard lock(searchPath.mutex);
    // At the front, so the folder added last is searched first.
    searchPath.roots.insert(searchPath.roots.begin(), folder);
}

bool Exists(std::string_view path)
{
    return Locate(path).has_value();
}

std::string PathOf(std::string_view path)
{
    if (auto found = Locate(path))
        return *found;
    throw AssetException("assets/" + std::string(path) + ": the file is missing");
}

std::string ReadText(std::string_view path)
{
    try
    {
        return File(PathOf(path), File::Mode::Read).ReadAll();
    }
    catch (const IOException& error)
    {
        // A missing file already throws AssetException from PathOf, which passes by this handler.
        throw AssetException(error.Message());
    }
}

std::vector<std::uint8_t> ReadBytes(std::string_view path)
{
    const std::string contents = ReadText(path);
    return {contents.begin(), contents.end()};
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix)
{
    // The set sorts the paths and drops repeats found in more than one root. A root without the
    // folder gives an empty iteration, not an error.
    std::set<std::string> paths;
    for (const std::string& root : Roots())
    {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(PathInside(root, folder), absent))
        {
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
                paths.insert(entry.path().lexically_relative(root));
        }
    }
    return {paths.begin(), paths.end()};
}

}
