/*
 * Connects the store platform, the offer schedule and the preferences. Each applied configuration
 * can switch the module off; the first that allows it builds the schedule and the platform and
 * starts the check. An available version is saved with the date it was first seen, and the days
 * since then decide whether it is offered. Once an update is applied, or none is available, the
 * stored data is deleted.
 */
#include "platform/updates/in_app_update_controller.h"

#include "app_core/events/event_manager.h"
#include "engine/storage/prefs.h"
#include "platform/updates/android_platform.h"

namespace Tumbletile::InAppUpdates
{

namespace
{

std::optional<DateTime> StoredDetectionDate()
{
    const auto date = DateTime::TryParse(Prefs::GetString(InAppUpdateController::LastUpdateDetectedDateKey));
    // A date stored as local time is converted, because the system clock it is compared with gives
    // UTC. Text that does not parse counts as no date.
    return date && date->Kind() == DateTimeKind::Local ? date->ToUniversalTime() : date;
}

IntStorage PreferenceStore()
{
    return {
        .intGetter = [](std::string_view key) { return Prefs::GetInt(key); },
        .intSetter = Prefs::SetInt,
        .valueExistenceChecker = Prefs::HasKey,
        .intDeleter = Prefs::DeleteKey,
    };
}

}

void InAppUpdateConfigData::Fields(JsonFields& field)
{
    field("ShouldInitialize", shouldInitialize);
    field("DaysToShow", daysToShow);
}

void InAppUpdateController::Initialize(IRemoteConfig& remoteConfig)
{
    _remoteConfig = &remoteConfig;
    ApplyConfig();
    remoteConfig.OnConfigFetched.Add(this, &InAppUpdateController::ApplyConfig);
}

DateTime InAppUpdateController::LastUpdateDetectedDate() const
{
    return StoredDetectionDate().value_or(_timeProvider->Now());
}

std::optional<DateTime> InAppUpdateController::StoredUpdateDetectedDate()
{
    return StoredDetectionDate();
}

std::optional<int> InAppUpdateController::LastCheckedVersion()
{
    return Prefs::HasKey(LastCheckedVersionKey) ? std::optional(Prefs::GetInt(LastCheckedVersionKey)) : std::nullopt;
}

Task<> InAppUpdateController::ApplyConfigAsync()
{
    const auto remote = co_await _remoteConfig->DeserializeAsync<InAppUpdateConfigData>(RemoteConfigKey, "IAU");
    const InAppUpdateConfigData config = remote.value_or(InAppUpdateConfigData());
    if (!config.shouldInitialize)
        co_return SetStatus(ModuleStatus::Disabled);
    // The configuration can be applied again after a fetch; a module that is ready keeps its
    // platform and does not subscribe or check twice.
    if (Status() == ModuleStatus::Ready)
        co_return;

    _inAppUpdateStrategy.emplace(PreferenceStore(), config.daysToShow);
    _inAppUpdateStrategy->SetupData();
    _platform = std::make_shared<AndroidPlatform>(this);
    // The handlers are added before the check starts, so its answer cannot be missed.
    _platform->OnUpdateApplied.Add(this, &InAppUpdateController::DeleteData);
    _platform->OnCheckIfUpdateAvailable.Add(this, &InAppUpdateController::OnCheckIfUpdateAvailable);
    _platform->OnUpdateDownloaded.Add(this, &InAppUpdateController::OnUpdateDownloaded);
    _platform->CheckForUpdate();
    SetStatus(ModuleStatus::Ready);
}

void InAppUpdateController::OnCheckIfUpdateAvailable(bool isAvailable, int newVersion)
{
    if (!isAvailable)
        return DeleteData();
    // A newer version starts afresh: with 120 stored, 121 deletes the old date and schedule. With
    // nothing stored the new version is compared with itself, and nothing is deleted.
    if (LastCheckedVersion().value_or(newVersion) < newVersion)
        DeleteData();
    SaveData(newVersion);
    if (_inAppUpdateStrategy->TryShowPopup((_timeProvider->Now() - LastUpdateDetectedDate()).Days()))
        _platform->HandleAvailableUpdate();
}

void InAppUpdateController::OnUpdateDownloaded(UpdateState updateState)
{
    if (updateState != UpdateState::Downloaded)
        return;
    const DistractionAction install(this, &InAppUpdateController::TryCompletePendingUpdate, "TryCompletePendingUpdate");
    // An install already queued is taken out first, so a repeated report does not queue it twice.
    EventManager::Instance().DequeueDistraction(install);
    EventManager::Instance().EnqueueDistraction(install, DistractionPriority);
}

void InAppUpdateController::SaveData(int newLastCheckedVersion)
{
    Prefs::SetInt(LastCheckedVersionKey, newLastCheckedVersion);
    // An existing date is kept, so the days count from the first sighting and not from the latest
    // launch.
    if (!StoredDetectionDate())
        Prefs::SetString(LastUpdateDetectedDateKey, _timeProvider->Now().ToString("O"));
}

void InAppUpdateController::DeleteData()
{
    Prefs::DeleteKey(LastUpdateDetectedDateKey);
    Prefs::DeleteKey(LastCheckedVersionKey);
    _inAppUpdateStrategy->DeleteData();
}

}
