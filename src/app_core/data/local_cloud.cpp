/*
 * Stores each pushed value under its own key, and beside the values a list of those keys, so that
 * GetAllIds can still name them after a restart. Initialize must run first, or the next new key
 * would save a list without the earlier ones.
 */
#include "app_core/data/local_cloud.h"

#include "app_core/data/data_cache_lite.h"
#include "foundation/cache/damaged_record.h"

#include <algorithm>

namespace Tumbletile
{

void LocalCloud::Initialize()
{
    const auto stored = LoadUnlessDamaged<CachedData, DataCacheLite>(CacheSaveKey);
    _cache = stored.value_or(CachedData{});
}

void LocalCloud::SetData(const std::string& key, std::string_view data)
{
    DataCacheLite::SaveString(key, data);
    // A second push of a known key rewrites the value alone.
    if (std::ranges::count(_cache.ids, key) > 0)
        return;
    _cache.ids.push_back(key);
    DataCacheLite::SaveData(CacheSaveKey, _cache);
}

std::string LocalCloud::GetData(const std::string& key) const
{
    return DataCacheLite::LoadString(key);
}

void LocalCloud::RemoveData(const std::string& key)
{
    DataCacheLite::RemoveData(key);
    std::erase(_cache.ids, key);
    DataCacheLite::SaveData(CacheSaveKey, _cache);
}

}
