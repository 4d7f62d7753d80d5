/*
 * Filters and orders the promoted games before they are shown. The remote provider first picks and
 * orders entries by the configured ids, then hands them to the base class, which removes this game
 * and moves installed ones to the end. Entries without content are dropped with a warning at both
 * stages.
 */
#include "platform/cross_promotion/sorting_providers.h"

#include "app_core/backend/remote_config.h"
#include "engine/host/application.h"
#include "foundation/logging/debug.h"
#include "foundation/platform/device_apps.h"

namespace Tumbletile
{

namespace
{

constexpr std::string_view RemoteValueIsNotPresentedInLocalWarningFormat =
    "App id {0} from remote config was not found in local database entries";
constexpr std::string_view LocalValueIsNotPresentedInRemoteWarningFormat =
    "App id {0} from local database was not found in remote config entries";

GameEntries WithoutEmpty(const GameEntries& entries, std::string_view warning)
{
    GameEntries kept;
    for (const GameEntry& entry : entries)
    {
        if (entry.IsEmpty())
            Debug::LogWarning(warning);
        else
            kept.push_back(entry);
    }
    return kept;
}

}

// With entries A, B, C and D, of which A and C are installed, the result is B, D, A, C.
GameEntries InstalledAppsSortingProvider::Sort(const GameEntries& entries) const
{
    GameEntries sorted = WithoutEmpty(entries, "Null game entry id was found when sorting.");
    std::erase_if(sorted, [](const GameEntry& entry) { return entry.id == Application::Identifier(); });
    // The partition must be stable, or the incoming order, which may come from remote
    // configuration, would be lost within the two groups.
    std::ranges::stable_partition(sorted, [](const GameEntry& entry) { return !DeviceApps::IsInstalled(entry.id); });
    return sorted;
}

// A missing value becomes an empty map, which PrepareGameEntries treats as no remote choice.
RemoteConfigSortingProvider::RemoteConfigSortingProvider(const IRemoteConfig& remoteConfig)
    : _remoteData(remoteConfig.Deserialize<ConfigData>(RemoteConfigKey, "CP_SORT").value_or(ConfigData()))
{
}

GameEntries RemoteConfigSortingProvider::Sort(const GameEntries& entries) const
{
    // The installed rule runs last and so outranks the remote order: an installed game goes to the
    // end even if it is configured first.
    return InstalledAppsSortingProvider::Sort(PrepareGameEntries(entries));
}

// Local entries supply the content and remote ids the choice and order. If local holds a, b, c and
// remote says c true, a false, b true, the result is c, b.
GameEntries RemoteConfigSortingProvider::PrepareGameEntries(const GameEntries& localEntries) const
{
    const GameEntries local = WithoutEmpty(localEntries, "Null game entry Id was found in local database");
    // Only a wholly empty map falls back to the local list. A map whose ids are all switched off
    // gives an empty result.
    if (_remoteData.empty())
    {
        Debug::LogWarning("Remote config sorting providers aren't set, use local values");
        return local;
    }

    const std::vector<std::string> remoteIds = RemoteIds();
    GameEntries chosen;
    for (const std::string& id : remoteIds)
    {
        // If two local entries share an id, the first one is taken.
        if (const auto entry = std::ranges::find(local, id, &GameEntry::id); entry != local.end())
            chosen.push_back(*entry);
        else
            Debug::LogWarningFormat(RemoteValueIsNotPresentedInLocalWarningFormat, id);
    }
    for (const GameEntry& entry : local)
    {
        if (std::ranges::count(remoteIds, entry.id) == 0)
            Debug::LogWarningFormat(LocalValueIsNotPresentedInRemoteWarningFormat, entry.id);
    }
    return chosen;
}

// Keeps the map's own order, which becomes the display order, and leaves out empty ids and those
// marked as not shown.
std::vector<std::string> RemoteConfigSortingProvider::RemoteIds() const
{
    std::vector<std::string> ids;
    for (const auto& [id, isShown] : _remoteData)
    {
        if (id.empty())
            Debug::LogWarning("Null game entry was found in remote config");
        else if (isShown)
            ids.push_back(id);
    }
    return ids;
}

}
