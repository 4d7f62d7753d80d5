#include "platform/rating/app_rating_controller.h"

#include "ads/config/inventory_ads_extension.h"
#include "app_core/data/data_cache_lite.h"
#include "engine/storage/prefs.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"
#include "platform/rating/app_rating_popup.h"
#include "platform/rating/app_rating_view.h"
#include "platform/rating/rating_text_checker.h"
#include "runtime/date_time.h"

namespace Tumbletile
{

namespace
{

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

/// A time of the last showing that is no date counts as none, and keeps the rest of the record.
AppRatingControllerSaveData LoadRecord()
{
    AppRatingControllerSaveData record = LoadStoredRecord();
    const std::int64_t ticks = record.lastTimeUserTriedToRate;
    if (ticks != AppRatingControllerSaveData::NeverShown && (ticks < 0 || ticks > DateTime::MaxTicks))
    {
        ReportDamagedRecord(AppRatingController::AppRatingControllerSaveKey,
                            std::make_exception_ptr(ArgumentOutOfRangeException(
                                Format("The last showing at {0} ticks is no date", ticks))));
        record.lastTimeUserTriedToRate = AppRatingControllerSaveData::NeverShown;
    }
    return record;
}

}

void AppRatingControllerSaveData::Fields(JsonFields& field)
{
    field("LastButtonPressed", lastButtonPressed);
    field("HasSubmittedAFakeReview", hasSubmittedAFakeReview);
    field("LastTimeUserTriedToRate", lastTimeUserTriedToRate);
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
    if (_controllerData.lastTimeUserTriedToRate == AppRatingControllerSaveData::NeverShown)
        return true;
    const TimeSpan passed = DateTime::Now() - DateTime(_controllerData.lastTimeUserTriedToRate);
    return passed.TotalDays() >= _appRatingConfigData.appRatingDaysInterval;
}

void AppRatingController::DoPromotionCallback() const
{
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
    _controllerData.lastTimeUserTriedToRate = DateTime::Now().Ticks();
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
    _setUserRatedFlagAction();
    _view->HideAppRating();
    OpenOwnStorePage();
}

void AppRatingController::UserSubmittedReview(const std::string& text)
{
    _controllerData.hasSubmittedAFakeReview = true;
    SaveData();
    if (!InventoryAdsExtension::HasNoAdsItem(_inventory) && RatingTextChecker::CheckText(text))
        _view->HideAppRating([this] { DoPromotionCallback(); });
    else
        _view->HideAppRating();
}

}
