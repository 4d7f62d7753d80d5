#pragma once

#include "app_core/backend/remote_config.h"
#include "app_core/modules/module.h"
#include "platform/updates/in_app_update_strategy.h"
#include "platform/updates/time_providers.h"
#include "platform/updates/update_platform.h"

#include <limits>

namespace Tumbletile::InAppUpdates
{

struct InAppUpdateConfigData
{
    bool shouldInitialize = true;
    std::vector<int> daysToShow = {3, 7, 7};

    void Fields(JsonFields& field);
};

/// Asks the store once a launch for a newer version, offers it on the configured days, and installs a finished download
/// at the next calm moment.
class InAppUpdateController final : public Module<InAppUpdateController>
{
public:
    static constexpr std::string_view LastUpdateDetectedDateKey = "InAppUpdates-LastUpdateDetectedDate";
    static constexpr std::string_view LastCheckedVersionKey = "InAppUpdates-LastCheckedVersion";
    static constexpr const char* RemoteConfigKey = "InAppUpdatesConfig";
    static constexpr int DistractionPriority = std::numeric_limits<int>::max();

    void Initialize(IRemoteConfig& remoteConfig);

    /// Empty until the configuration has been applied.
    const std::shared_ptr<IPlatform>& Platform() const { return _platform; }
    DateTime LastUpdateDetectedDate() const;
    static std::optional<int> LastCheckedVersion();
    /// Absent while no update has been seen.
    static std::optional<DateTime> StoredUpdateDetectedDate();
    /// The clock by which the days since a detection are counted.
    DateTime Now() const { return _timeProvider->Now(); }

private:
    void ApplyConfig() { StartRoutine(ApplyConfigAsync()); }
    Task<> ApplyConfigAsync();
    void OnCheckIfUpdateAvailable(bool isAvailable, int newVersion);
    void OnUpdateDownloaded(UpdateState updateState);
    bool TryCompletePendingUpdate() { return _platform->TryCompletePendingUpdate(); }
    void SaveData(int newLastCheckedVersion);
    void DeleteData();

    std::shared_ptr<IPlatform> _platform;
    std::optional<InAppUpdateStrategy> _inAppUpdateStrategy;
    IRemoteConfig* _remoteConfig = nullptr;
    std::unique_ptr<IDateTimeProvider> _timeProvider = std::make_unique<SystemDateTimeProvider>();
};

}
