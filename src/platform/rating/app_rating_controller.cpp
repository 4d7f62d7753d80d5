/*
 * Keeps the stored state behind the rating view and reacts to the view's events. The constructor
 * loads the record, repairs its times and subscribes to the view; from then on each answer changes
 * the record and saves it before anything else follows. A submitted review makes
 * `IsAllowedToReshowAppRating` refuse whatever the interval, while a showing without one only
 * starts the interval again.
 */
#include "platform/rating/app_rating_controller.h"

#include "ads/config/inventory_ads_extension.h"
#include "app_core/data/data_cache_lite.h"
#include "engine/storage/prefs.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"
#include "metagame/clock/app_time.h"
#include "platform/rating/app_rating_popup.h"
#include "platform/rating/app_rating_view.h"
#include "platform/rating/rating_text_checker.h"
#include "runtime/date_time.h"

namespace Tumbletile
{

namespace
{

// The current key wins over the older one, which held only the ticks of the last showing. A record
// built from the older key therefore has defaults elsewhere, and no UTC time until `LoadRecord`
// adds it.
AppRatingControllerSaveData LoadStoredRecord()
{
    if (DataCacheLite::HasData(AppRatingController::AppRatingControllerSaveKey))
    {
        return DataCacheLite::LoadData<AppRatingControllerSaveData>(AppRatingController::AppRatingControllerSaveKey)
            .value_or(AppRatingControllerSaveData());
    }
    if (DataCache::HasData(AppRatingController::AppRatingControllerPreMigration))
        return {.lastTimeUserTriedToRate = DataCache::GetLong(AppRatingController::AppRatingControllerPreMigration)};
    return {};
}

/// Reports ticks of the last showing that are no date.
bool IsDate(std::int64_t ticks)
{
    if (ticks >= 0 && ticks <= DateTime::MaxTicks)
        return true;
    ReportDamagedRecord(AppRatingController::AppRatingControllerSaveKey,
                        std::make_exception_ptr(
                            ArgumentOutOfRangeException(Format("The last showing at {0} ticks is no date", ticks))));
    return false;
}

/// A time of the last showing that is no date counts as none, and keeps the rest of the record. A showing with no
/// instant gets one from its local time.
AppRatingControllerSaveData LoadRecord()
{
    AppRatingControllerSaveData record = LoadStoredRecord();
    std::int64_t& local = record.lastTimeUserTriedToRate;
    std::optional<std::int64_t>& utc = record.lastTimeUserTriedToRateUtc;
    if (local != AppRatingControllerSaveData::NeverShown && !IsDate(local))
        local = AppRatingControllerSaveData::NeverShown;
    // The UTC time never stands without a local one: bad local ticks discard it too, even when it
    // is itself a valid date.
    if (local == AppRatingControllerSaveData::NeverShown || (utc && !IsDate(*utc)))
        utc.reset();
    // For example, a stored local time of 12:00 in a zone two hours ahead of UTC gives 10:00 UTC.
    if (local != AppRatingControllerSaveData::NeverShown && !utc)
        utc = DateTime(local, DateTimeKind::Local).ToUniversalTime().Ticks();
    return record;
}

}

void AppRatingControllerSaveData::Fields(JsonFields& field)
{
    field("LastButtonPressed", lastButtonPressed);
    field("HasSubmittedAFakeReview", hasSubmittedAFakeReview);
    field("LastTimeUserTriedToRate", lastTimeUserTriedToRate);
    field.OmitEmpty("LastTimeUserTriedToRateUtc", lastTimeUserTriedToRateUtc);
}

AppRatingController::AppRatingController(const MainLib::IInventory& inventory, Ref<AppRatingView> view,
                                         std::function<void()> setUserRatedFlag)
    : _view(std::move(view)),
      _inventory(inventory),
      _setUserRatedFlagAction(std::move(setUserRatedFlag)),
      _controllerData(OrEmptyIfDamaged(AppRatingControllerSaveKey, LoadRecord))
{
    _view->Setup([this] { SetLastTimeUserRatedToNow(); });
    _view->OnUserClickedFiveStars.Add(this, &AppRatingController::UserSelectedFiveStars);
    _view->OnUserClickedSubmitReview.Add(this, &AppRatingController::UserSubmittedReview);
    _view->OnUserClickedOneToFourStars.Add(this, &AppRatingController::SetLastStarsClickedToOneToFour);
}

void AppRatingController::ShowInGameFakeAppRating() const
{
    _view->ShowRatingPopup();
}

bool AppRatingController::IsAllowedToReshowAppRating() const
{
    if (_controllerData.hasSubmittedAFakeReview)
        return false;
    // `LoadRecord` derives a missing UTC time from the local one, so an empty value here means
    // that no usable showing is on record.
    if (!_controllerData.lastTimeUserTriedToRateUtc)
        return true;
    // On the device's instant, so that no change of zone or summer time moves the interval, and time that passes
    // while the device's clock is behind counts.
    const DateTime shown(*_controllerData.lastTimeUserTriedToRateUtc, DateTimeKind::Utc);
    const TimeSpan passed = AppTime::Get()->CurrentDeviceInstant() - shown;
    // With an interval of 7, a showing 6.9 days ago still blocks and one exactly 7 days ago does
    // not. A device clock set to before the showing gives a negative span, which blocks as well.
    return passed.TotalDays() >= _appRatingConfigData.appRatingDaysInterval;
}

void AppRatingController::DoPromotionCallback() const
{
    // `PassAction` may not have been called yet, and calling an empty `std::function` throws.
    if (_showPromotionAction)
        _showPromotionAction();
}

void AppRatingController::SaveData() const
{
    DataCache::SaveData(AppRatingControllerSaveKey, _controllerData);
    Prefs::Save();
}

void AppRatingController::SetLastTimeUserRatedToNow()
{
    // One reading serves both fields, so that they describe the same instant.
    const DateTime now = AppTime::Get()->CurrentDeviceInstant();
    _controllerData.lastTimeUserTriedToRate = now.ToLocalTime().Ticks();
    _controllerData.lastTimeUserTriedToRateUtc = now.Ticks();
    SaveData();
}

void AppRatingController::SetLastStarsClickedToOneToFour()
{
    _controllerData.lastButtonPressed = FakeAppRatingLastButtonPressed::OneToFourStars;
    SaveData();
}

void AppRatingController::UserSelectedFiveStars()
{
    _controllerData.lastButtonPressed = FakeAppRatingLastButtonPressed::FiveStars;
    SaveData();
    // The module passes its `OnRated` here, which sets `rateClicked` and saves both records, so
    // its later tries no longer reach this view.
    _setUserRatedFlagAction();
    _view->HideAppRating();
    OpenOwnStorePage();
}

void AppRatingController::UserSubmittedReview(const std::string& text)
{
    _controllerData.hasSubmittedAFakeReview = true;
    SaveData();
    // The promotion is handed over as the callback of the hiding instead of being run here. The
    // text is checked only for a player without the no-ads item.
    if (!InventoryAdsExtension::HasNoAdsItem(_inventory) && RatingTextChecker::CheckText(text))
        _view->HideAppRating([this] { DoPromotionCallback(); });
    else
        _view->HideAppRating();
}

}
