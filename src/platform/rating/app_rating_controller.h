#pragma once

#include "runtime/json_record.h"
#include "runtime/ref.h"

#include <functional>
#include <limits>
#include <optional>

namespace Tumbletile
{

class AppRatingView;

namespace MainLib
{
class IInventory;
}

enum class FakeAppRatingLastButtonPressed
{
    None,
    OneToFourStars,
    FiveStars,
};
TUMBLETILE_ENUM_NAMES(FakeAppRatingLastButtonPressed, None, OneToFourStars, FiveStars);

struct AppRatingConfigData
{
    static constexpr const char* RemoteConfigKey = "AppRatingConfig";

    /// After how many days a player who closed the view may see it again.
    int appRatingDaysInterval = 7;

    void Fields(JsonFields& field) { field("AppRatingDaysInterval", appRatingDaysInterval); }
};

struct AppRatingControllerSaveData
{
    static constexpr std::int64_t NeverShown = std::numeric_limits<std::int64_t>::min();

    FakeAppRatingLastButtonPressed lastButtonPressed = FakeAppRatingLastButtonPressed::None;
    bool hasSubmittedAFakeReview = false;
    /// Ticks of the local time at which the view was last shown.
    std::int64_t lastTimeUserTriedToRate = NeverShown;
    /// The same showing as the device's instant, in ticks of UTC, which the interval counts from. Earlier versions
    /// stored none, and their local time is taken in the zone the game is in.
    std::optional<std::int64_t> lastTimeUserTriedToRateUtc = {};

    void Fields(JsonFields& field);
};

/// The logic behind the rating view: whether it may show again, and what follows each answer. The module owns it.
class AppRatingController : public Tracked
{
public:
    static constexpr std::string_view AppRatingControllerPreMigration = "AppRatingControllerData";
    static constexpr std::string_view AppRatingControllerSaveKey = "AppRatingControllerDataV2";

    AppRatingController(const MainLib::IInventory& inventory, Ref<AppRatingView> view,
                        std::function<void()> setUserRatedFlag);

    void ShowInGameFakeAppRating() const;
    bool IsAllowedToReshowAppRating() const;
    void ApplyRemoteConfig(const AppRatingConfigData& config) { _appRatingConfigData = config; }

    /// What runs after a review that complains of ads, from a player who has not paid to be rid of them.
    void PassAction(std::function<void()> promoCallback) { _showPromotionAction = std::move(promoCallback); }
    void DoPromotionCallback() const;
    void SaveData() const;

private:
    void SetLastTimeUserRatedToNow();
    void SetLastStarsClickedToOneToFour();
    void UserSelectedFiveStars();
    void UserSubmittedReview(const std::string& text);

    Ref<AppRatingView> _view;
    const MainLib::IInventory& _inventory;
    std::function<void()> _showPromotionAction;
    std::function<void()> _setUserRatedFlagAction;
    AppRatingConfigData _appRatingConfigData;
    AppRatingControllerSaveData _controllerData;
};

}
