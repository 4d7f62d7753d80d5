/*
 * Holds one record in memory for the whole run, filled by Load on the first Get. Callers change it
 * in place through the reference, and nothing reaches the store until Save.
 */
#include "analytics/trackers/data.h"

#include "analytics/providers/analytics_config.h"
#include "engine/storage/data_folder.h"
#include "foundation/cache/data_cache.h"
#include "foundation/logging/debug.h"

namespace Tumbletile::AnalyticsSystem
{

void Data::Fields(JsonFields& field)
{
    field("FirstLaunch", firstLaunch);
    field("LaunchNumber", launchNumber);
    field("PlayedSeconds", playedSeconds);
}

Data& Data::Get()
{
    // If Load gives nothing, the defaults apply: a first launch with zero counters.
    static Data current = Load().value_or(Data());
    return current;
}

void Data::Set(const Data& data)
{
    Get() = data;
}

void Data::Save()
{
    try
    {
        DataCache::SaveData(Config::DataPrefsName, Get());
    }
    catch (const std::exception& error)
    {
        // The counters only feed analytics, so a store that refuses them must not stop the game.
        Debug::LogException(error);
    }
}

std::optional<Data> Data::Load()
{
    try
    {
        const std::string legacyText = DataFolder::Read(Config::DataFileName).value_or("");
        if (legacyText.empty())
            return DataCache::LoadData<Data>(Config::DataPrefsName);
        const auto data = DataCache::Deserialize<Data>(legacyText);
        // Deleted only once parsing has succeeded, because a throw above jumps past this line and
        // leaves the file in place.
        DataFolder::Delete(Config::DataFileName);
        return data;
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
        return std::nullopt;
    }
}

}
