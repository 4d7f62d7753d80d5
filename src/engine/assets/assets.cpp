/*
 * Keeps the registry of data assets: a list in the order of adding, and a table of readers for
 * declared paths. Look-ups filter the list through `Where`. `CreateDeclared` runs a declared
 * reader and hands the result to `Add`, which names, lists and enables it. One recursive lock
 * covers both containers, and it stays held while readers and `OnEnable` run.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_exception.h"
#include "runtime/type_name.h"

#include <map>
#include <mutex>

namespace Tumbletile::Assets::Detail
{
namespace
{

struct Entry
{
    std::string path;
    std::shared_ptr<DataAsset> asset;
};

/// Guards the entries and the declarations. A worker's load may look assets up while the main thread adds one, and an
/// asset that is being read or enabled may look up or add others.
std::recursive_mutex& Guard()
{
    static auto& guard = *new std::recursive_mutex;
    return guard;
}

std::vector<Entry>& Entries()
{
    // Never destroyed, so that no asset goes before something that uses it.
    static auto& entries = *new std::vector<Entry>;
    return entries;
}

struct Declaration
{
    const std::type_info* type;
    Reader read;
};

std::map<std::string, Declaration, std::less<>>& Declarations()
{
    static auto& declarations = *new std::map<std::string, Declaration, std::less<>>;
    return declarations;
}

// The pointers stay good after the lock is let go, because entries are only appended here and each
// one shares ownership of its asset.
std::vector<DataAsset*> Where(const std::function<bool(const Entry&)>& matches)
{
    const std::lock_guard lock(Guard());
    std::vector<DataAsset*> assets;
    for (const Entry& entry : Entries())
    {
        if (matches(entry))
            assets.push_back(entry.asset.get());
    }
    return assets;
}

}

void Add(std::string path, std::shared_ptr<DataAsset> asset)
{
    const std::lock_guard lock(Guard());
    // Taken now because `asset` is moved into the entry before `OnEnable` runs.
    DataAsset& added = *asset;
    for (const DataAsset* other : Where([&](const Entry& entry) { return entry.path == path; }))
    {
        // Only the exact class counts, so assets of different classes may share a path.
        if (typeid(*other) == typeid(added))
            throw AssetException("There is already a " + TypeName(typeid(added)) + " at \"" + path + "\"");
    }
    // "GameConfiguration/Timer" gives "Timer". Without a slash `rfind` returns `npos`, which wraps
    // to 0 when 1 is added, so the whole path becomes the name.
    added.SetName(path.substr(path.rfind('/') + 1));
    Entries().push_back({std::move(path), std::move(asset)});
    added.OnEnable();
}

std::vector<DataAsset*> At(std::string_view pathOrName)
{
    return Where([&](const Entry& entry) { return entry.path == pathOrName || entry.asset->Name() == pathOrName; });
}

std::vector<DataAsset*> In(std::string_view folder)
{
    std::string prefix(folder);
    // The slash keeps "config" from matching "configuration/Timer". An empty folder gets none and
    // so matches every path.
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    return Where([&](const Entry& entry) { return entry.path.starts_with(prefix); });
}

void DeclareClass(const std::string& path, const std::type_info& type, Reader read)
{
    const std::lock_guard lock(Guard());
    if (const auto known = Declarations().find(path); known != Declarations().end())
    {
        // Declaring the same class again changes nothing: the first reader stays.
        if (*known->second.type != type)
            throw AssetException("\"" + path + "\" is read as " + TypeName(*known->second.type) + " already");
        return;
    }
    // Too late: someone has read it as the class that they asked for.
    for (const DataAsset* asset : At(path))
    {
        if (typeid(*asset) != type)
            throw AssetException("\"" + path + "\" was read as " + TypeName(typeid(*asset)) + " before " +
                                 TypeName(type) + " was declared for it");
    }
    Declarations().emplace(path, Declaration{&type, std::move(read)});
}

DataAsset* CreateDeclared(const std::string& path)
{
    const std::lock_guard lock(Guard());
    const auto declared = Declarations().find(path);
    if (declared == Declarations().end())
        return nullptr;
    // Another thread may have read it since its caller looked.
    for (DataAsset* asset : At(path))
    {
        if (typeid(*asset) == *declared->second.type)
            return asset;
    }
    // The lock is still held here, so a second thread that wants this path waits, then finds the
    // asset in the loop above instead of reading it again.
    std::shared_ptr<DataAsset> asset = declared->second.read();
    if (!asset)
        return nullptr;
    DataAsset* created = asset.get();
    Add(path, std::move(asset));
    return created;
}

void ThrowMissing(const std::type_info& type, std::string_view pathOrName)
{
    const std::string name = pathOrName.empty() ? "" : " named \"" + std::string(pathOrName) + "\"";
    throw AssetException("There is no " + TypeName(type) + " asset" + name);
}

}
