/*
 * Decides when to ask for a rating and remembers the player's answers. `TryShowAppRatingPopup`
 * checks the opt-out, counts the event and tests the network, the event count and the days;
 * `TryShowFakeAppRating` then chooses between the native popup and the game's own view. Answers
 * come back through `OnRated`, `OnNeverRemind` and `OnRemindMeLater`, which save at once.
 * `Initialize` must run first, since saving and showing both use the controller it creates.
 */
#include "platform/rating/app_rating_module.h"

#include "app_core/backend/remote_config.h"
#include "app_core/data/data_cache_lite.h"
#include "app_core/events/event_manager.h"
#include "foundation/cache/damaged_record.h"
#include "metagame/clock/app_time.h"
#include "platform/native/native.h"
#include "platform/rating/app_rating_view.h"
#include "runtime/date_time.h"

namespace Tumbletile
{

namespace
{

/// The module's moments are the device's instants, stored as local times are, so that no change of zone or summer
/// time moves an interval and time that passes while the device's clock is behind counts.
DateTime DeviceInstant()
{
    return AppTime::Get()->CurrentDeviceInstant();
}

// The result has a fraction, and is negative when the stored moment lies ahead of the device's
// clock.
double DaysSince(std::int64_t packedTime)
{
    return (DeviceInstant() - DateTime::InstantFromBinary(packedTime)).TotalDays();
}

}

void AppRatingModule::StoredData::Fields(JsonFields& field)
{
    field("LaunchCount", launchCount);
    field("EventCount", eventCount);
    field("RateClicked", rateClicked);
    field("DontShow", dontShow);
    field("DateReminderPressed", dateReminderPressed);
    field("DateFirstLaunched", dateFirstLaunched);
    field("AppVersion", appVersion);
}

void AppRatingModule::Initialize(bool isHandledManually, const MainLib::IInventory& inventory,
                                 IRemoteConfig& remoteConfig, const Template<AppRatingView>& appRatingTemplate)
{
    SetStatus(ModuleStatus::Initializing);
    _isHandledManually = isHandledManually;
    _data = LoadData();
    _remoteConfig = &remoteConfig;

    const Ref<AppRatingView> view = Instantiate(appRatingTemplate, nullptr);
    view->Owner()->MakePersistent();
    _appRatingController = std::make_unique<AppRatingController>(inventory, view, [this] { OnRated(); });
    // This has to follow the setting of `_remoteConfig` and the creation of the controller,
    // because `ApplyRemoteConfigAsync` uses both. The subscription below applies the config again
    // after each fetch.
    ApplyRemoteConfig();
    remoteConfig.OnConfigFetched.Add(this, &AppRatingModule::ApplyRemoteConfig);

    _popup = AppRatingPopupFactory::CreateImplementation();
    // A popup that does not implement the interface gives null here, and then none of these
    // answers are subscribed to.
    if (auto* answers = dynamic_cast<IAppRatingCustomPopup*>(_popup.get()))
    {
        answers->OnRated.Add(this, &AppRatingModule::OnRated);
        answers->OnNeverRemind.Add(this, &AppRatingModule::OnNeverRemind);
        answers->OnRemindMeLater.Add(this, &AppRatingModule::OnRemindMeLater);
    }

    if (!isHandledManually)
        EventManager::Instance().EnqueueDistraction(
            {this, &AppRatingModule::TryShowAppRatingPopup, "TryShowAppRatingPopup"}, 0);
    SetStatus(ModuleStatus::Ready);
}

void AppRatingModule::TriggerEvent()
{
    if (_isHandledManually)
        TryShowAppRatingPopup();
    else
        Debug::LogError("AppRating popup set to be handled automatically, but event triggered manually.");
}

void AppRatingModule::PassGamePromotionPopup(std::function<void()> promoCallback)
{
    _appRatingController->PassAction(std::move(promoCallback));
}

// The result tells whether the game's own view was shown, so it is false for a player who has
// already rated, even on iOS, where the native popup is asked for.
bool AppRatingModule::TryShowFakeAppRating()
{
    if (_data.rateClicked)
    {
        if (Native::IsIos())
            ShowNativeRatingPopup();
        return false;
    }
    if (!_appRatingController->IsAllowedToReshowAppRating())
        return false;
    ShowFakeAppRating();
    return true;
}

bool AppRatingModule::TryShowAppRatingPopup()
{
    if (_data.dontShow)
        return false;
    IncreaseEventCount();
    // Zero marks a date not yet set. The days are counted from the first try that gets this far,
    // and the date must be set before `HasReachedMinDays` reads it below.
    if (_data.dateFirstLaunched == 0)
        _data.dateFirstLaunched = DeviceInstant().ToLocalBinary();
    if (Native::IsNetworkAvailable() && HasReachedMinEvents() && HasReachedMinDays() && HasReachedReminderDay())
        return TryShowFakeAppRating();
    SaveData();
    return false;
}

void AppRatingModule::SaveData() const
{
    DataCacheLite::SaveData(DataPrefsKey, _data);
    _appRatingController->SaveData();
}

AppRatingModule::StoredData AppRatingModule::LoadData()
{
    return LoadUnlessDamaged<StoredData, DataCacheLite>(DataPrefsKey).value_or(StoredData());
}

bool AppRatingModule::HasReachedMinDays() const
{
    return DaysSince(_data.dateFirstLaunched) > MinDays;
}

bool AppRatingModule::HasReachedReminderDay() const
{
    // Zero means that the player has not asked to be reminded later, and testing it first keeps
    // `DaysSince` from measuring from a date that was never set.
    return _data.dateReminderPressed == 0 || DaysSince(_data.dateReminderPressed) > CooldownDays;
}

Task<> AppRatingModule::ApplyRemoteConfigAsync()
{
    const auto config = co_await _remoteConfig->DeserializeAsync<AppRatingConfigData>(
        AppRatingConfigData::RemoteConfigKey, "AppRating");
    // Without a config the controller keeps the values it has, which are the defaults until one is
    // applied.
    if (config)
        _appRatingController->ApplyRemoteConfig(*config);
}

void AppRatingModule::OnRated()
{
    _data.rateClicked = true;
    SaveData();
}

void AppRatingModule::OnNeverRemind()
{
    _data.dontShow = true;
    SaveData();
}

void AppRatingModule::OnRemindMeLater()
{
    // Each press replaces the earlier moment, so the cooldown counts from the latest one.
    _data.dateReminderPressed = DeviceInstant().ToLocalBinary();
    SaveData();
}

}
