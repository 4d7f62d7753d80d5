#include "engine/assets/assets.h"

#include "engine/assets/asset_exception.h"
#include "runtime/type_name.h"

namespace Tumbletile::Assets::Detail
{
namespace
{

struct Entry
{
    std::string path;
    std::shared_ptr<DataAsset> asset;
};

std::vector<Entry>& Entries()
{
    // Never destroyed, so that no asset goes before something that uses it.
    static auto& entries = *new std::vector<Entry>;
    return entries;
}

std::vector<DataAsset*> Where(const std::function<bool(const Entry&)>& matches)
{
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
    DataAsset& added = *asset;
    for (const DataAsset* other : Where([&](const Entry& entry) { return entry.path == path; }))
    {
        if (typeid(*other) == typeid(added))
            throw AssetException("There is already a " + TypeName(typeid(added)) + " at \"" + path + "\"");
    }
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
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    return Where([&](const Entry& entry) { return entry.path.starts_with(prefix); });
}

void ThrowMissing(const std::type_info& type, std::string_view pathOrName)
{
    const std::string name = pathOrName.empty() ? "" : " named \"" + std::string(pathOrName) + "\"";
    throw AssetException("There is no " + TypeName(type) + " asset" + name);
}

}
