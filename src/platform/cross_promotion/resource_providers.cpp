/*
 * Supplies the promoted games from one of two sources: the database shipped for the running
 * platform, or a list in remote configuration. The local provider asks its database at each call,
 * while the remote one reads and resolves its list in the constructor and then returns that stored
 * result.
 */
#include "platform/cross_promotion/resource_providers.h"

#include "app_core/backend/remote_config.h"
#include "app_core/modules/main_lib_config.h"
#include "platform/cross_promotion/cross_promo_asset_database.h"
#include "platform/native/native.h"

#include <algorithm>
#include <filesystem>

namespace Tumbletile
{

namespace
{

struct ResourceData
{
    std::string resourcesPath;
    GameEntries entries;

    void Fields(JsonFields& field)
    {
        field("ResourcesPath", resourcesPath);
        field("Entries", entries);
    }
};

// Joins folder and name and checks the result, since joining an absolute name discards the folder.
// The check compares whole path parts: ../x.png is refused, but a..b.png is accepted. An empty
// name gives an empty sprite.
Sprite FindIcon(const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path path = folder / name;
    if (path.has_root_path() || std::ranges::count(path, std::filesystem::path("..")) > 0)
        throw ArgumentException("The icon " + path.string() + " lies outside the art folder.");
    return name.empty() ? Sprite() : Sprite::Find(path.generic_string());
}

}

LocalAssetResourceProvider::LocalAssetResourceProvider(const MainLibConfig& config)
    : _database(Native::IsIos() ? config.crossPromo.iosDatabase : config.crossPromo.androidDatabase)
{
}

GameEntries LocalAssetResourceProvider::Entries() const
{
    return _database->Entries();
}

RemoteConfigResourceProvider::RemoteConfigResourceProvider(const IRemoteConfig& remoteConfig)
{
    try
    {
        // A missing value makes value() throw, which the handler below turns into a
        // CrossPromoException like other failures.
        ResourceData data = remoteConfig.Deserialize<ResourceData>("CPv2", "CP_RES").value();
        for (GameEntry& entry : data.entries)
            entry.icon = FindIcon(data.resourcesPath, entry.iconName);
        _entries = std::move(data.entries);
    }
    catch (const std::exception&)
    {
        throw CrossPromoException("Error initializing RemoteConfigResourceProvider", std::current_exception());
    }
}

}
