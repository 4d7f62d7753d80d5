#pragma once

#include "app_core/modules/module.h"
#include "app_core/modules/service_locator.h"
#include "engine/scene/template.h"
#include "platform/rating/app_rating_controller.h"
#include "platform/rating/app_rating_popup.h"

namespace Tumbletile
{

class IRemoteConfig;

/// The service that asks the player to rate the game.
class IAppRating
{
public:
    virtual ~IAppRating() = default;

    virtual void Initialize(bool isHandledManually, const MainLib::IInventory& inventory, IRemoteConfig& remoteConfig,
                            const Template<AppRatingView>& appRatingTemplate) = 0;

    /// A moment at which a game that handles the rating itself lets it show.
    virtual void TriggerEvent() = 0;
    virtual void PassGamePromotionPopup(std::function<void()> promoCallback) = 0;

    /// Opens the game's own view, unless the player has answered it or has seen it lately.
    virtual bool TryShowFakeAppRating() = 0;
};

using AppRating = MainLib::ServiceLocator<IAppRating>;

/// Decides when to ask for a rating: from the eleventh calm moment on, and only while online.
class AppRatingModule final : public Module<AppRatingModule>, public IAppRating
{
public:
    static constexpr std::string_view DataPrefsKey = "AppRatingModuleData";
    static constexpr int MinEvents = 10;
    static constexpr int MinDays = 0;
    static constexpr int CooldownDays = 1;

    struct StoredData
    {
        int launchCount = 0;
        int eventCount = 0;
        bool rateClicked = false;
        bool dontShow = false;
        /// These two are the device's instants in the form of `DateTime::ToLocalBinary`, or 0.
        std::int64_t dateReminderPressed = 0;
        std::int64_t dateFirstLaunched = 0;
        std::optional<std::string> appVersion = {};

        void Fields(JsonFields& field);
    };

    void Initialize(bool isHandledManually, const MainLib::IInventory& inventory, IRemoteConfig& remoteConfig,
                    const Template<AppRatingView>& appRatingTemplate) override;
    void TriggerEvent() override;
    void PassGamePromotionPopup(std::function<void()> promoCallback) override;
    bool TryShowFakeAppRating() override;

    /// Counts one occasion, and shows the view if the time has come.
    bool TryShowAppRatingPopup();

    /// These two check nothing.
    void ShowFakeAppRating() const { _appRatingController->ShowInGameFakeAppRating(); }
    void ShowNativeRatingPopup() const { _popup->ShowRatingPopup(); }

    const StoredData& GetData() const { return _data; }
    bool IsHandledManually() const { return _isHandledManually; }
    void SetData(StoredData data) { _data = std::move(data); }
    void SaveData() const;
    static StoredData LoadData();

    void IncreaseEventCount() { ++_data.eventCount; }
    bool HasReachedMinEvents() const { return _data.eventCount > MinEvents; }
    bool HasReachedMinDays() const;
    bool HasReachedReminderDay() const;

private:
    void ApplyRemoteConfig() { StartRoutine(ApplyRemoteConfigAsync()); }
    Task<> ApplyRemoteConfigAsync();
    void OnRated();
    void OnNeverRemind();
    void OnRemindMeLater();

    StoredData _data;
    bool _isHandledManually = false;
    std::unique_ptr<AppRatingController> _appRatingController;
    IRemoteConfig* _remoteConfig = nullptr;
    std::unique_ptr<IAppRatingPopup> _popup;
};

}
