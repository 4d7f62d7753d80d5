#pragma once

#include "platform/cross_promotion/game_entry.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

class IRemoteConfig;

/// Chooses which promoted games show, and in what order.
class ISortingProvider
{
public:
    virtual ~ISortingProvider() = default;
    virtual GameEntries Sort(const GameEntries& entries) const = 0;
};

/// Leaves the entries as they come.
class AsIsSortingProvider final : public ISortingProvider
{
public:
    GameEntries Sort(const GameEntries& entries) const override { return entries; }
};

/// Drops this game and empty entries, and puts the games that the player has already at the end.
class InstalledAppsSortingProvider : public ISortingProvider
{
public:
    GameEntries Sort(const GameEntries& entries) const override;
};

/// Lets remote configuration choose and order the games first. It reads the value once, when it is made.
class RemoteConfigSortingProvider final : public InstalledAppsSortingProvider
{
public:
    static constexpr std::string_view RemoteConfigKey = "cp_sorting_provider";

    explicit RemoteConfigSortingProvider(const IRemoteConfig& remoteConfig);

    GameEntries Sort(const GameEntries& entries) const override;

private:
    /// Whether each package id is shown.
    using ConfigData = OrderedMap<std::string, bool>;

    GameEntries PrepareGameEntries(const GameEntries& localEntries) const;
    std::vector<std::string> RemoteIds() const;

    ConfigData _remoteData;
};

}
