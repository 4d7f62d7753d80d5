/*
 * Rewrites a few preferences from text to integers, behind a marker in `DataCache` that makes
 * later runs return at once.
 */
#include "app_core/data/data_cache_int_migrator.h"

#include "engine/storage/prefs.h"
#include "foundation/cache/data_cache.h"
#include "runtime/parse.h"

namespace Tumbletile::DataCacheIntMigrator
{

void MigrateData()
{
    constexpr std::string_view DataCacheIntMigration = "DataCacheIntLongMigration";
    if (DataCache::HasData(DataCacheIntMigration))
        return;
    for (const char* key : {"consent3_terms", "targeted_ads", "notifications_endround_events"})
    {
        // A text that does not parse as an int leaves its key untouched.
        if (const auto value = TryParse<int>(Prefs::GetString(key)))
            Prefs::SetInt(key, *value);
    }
    DataCache::SaveInt(DataCacheIntMigration, 1);
}

}
