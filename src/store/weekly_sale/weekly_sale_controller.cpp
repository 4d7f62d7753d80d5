#include "store/weekly_sale/weekly_sale_controller.h"

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_data_manager.h"
#include "challenges/core/challenge_main_panel.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/dez_configs_updater.h"
#include "metagame/hub/data_manager.h"
#include "runtime/format.h"
#include "store/weekly_sale/weekly_sale_properties.h"

namespace Tumbletile
{

void WeeklySaleController::Initialise(Ref<ButtonScreenManager> homeButtonScreenManager,
                                      Ref<ButtonScreenManager> resultsButtonScreenManager)
{
    BaseChallengeController::Initialise(std::move(homeButtonScreenManager), std::move(resultsButtonScreenManager));
    CountLevelsFromNow();
    SetCanProceedToGameplay(true);
    UnclaimedPurchases::AddSale(Ref<WeeklySaleController>(this).As<ISaleOffers>());
}

void WeeklySaleController::GrantGoods(const RewardList& goods)
{
    DataManager::Get()->UpdateUserInventoryFromRewards(goods, false);
}

Ref<WeeklySaleProperties> WeeklySaleController::GetSaleProperties() const
{
    return ConfiguredProperties().As<WeeklySaleProperties>();
}

Ref<BaseChallengeProperties> WeeklySaleController::GetProperties() const
{
    return GetSaleProperties()->InEffect();
}

void WeeklySaleController::UpdateDateData()
{
    // Until the remote values are in, the switch that runs every sale all week reads off, and a sale outside its own
    // week would forget what was bought in it. The first pass of the remote values comes back here.
    if (const auto updater = DEZConfigsUpdater::Instance(); updater && !updater->HasWritten())
        return;
    const auto properties = GetProperties().As<DateChallengeProperties>();
    const DateTime now = GetAppTime().CurrentDateTime();
    // What was bought lasts for the window in which it was bought, also for a player who did not play between two
    // windows, or whose sale runs all week: otherwise a sale once completed would never come back. An end stored at
    // or before the midnight from which this window counts is an earlier window's; one after it is this window's,
    // also where it lies an hour from today's, as an end stored before a window of hours lasted them in real time
    // does in a week that turns to or from summer time.
    const ChallengeWindow window = properties->WindowInWeekOf(now);
    MendDamagedEnd(window.IsOpenNow(now) ? std::optional(EndOfDamagedRecordsWindow(window)) : std::nullopt);
    const std::int64_t endOfStoredWindow = GetDataManager()->GetEventEndTime();
    if (!SetPeriodFromMidnight(window, now))
        OnOutsideWindow();
    else if (endOfStoredWindow > 0 && endOfStoredWindow <= window.day.Ticks())
        StartNewWindow();
    UpdateEventData();
}

void WeeklySaleController::StartNewWindow()
{
    Debug::Log("a new window of " + GetChallengeName() + " has begun");
    if (IsVisible())
        CloseAllPanels(false);
    ClearProgress();
}

void WeeklySaleController::UpdateEventData()
{
    if (!IsEventPeriodActive())
    {
        Debug::Log("failed to update data because " + GetChallengeName() + " remaining time is less than 0");
        DisableButtonsOnScreen();
        ClearProgress();
        CloseAllPanels(false);
        return;
    }
    if (IsVisible())
    {
        Debug::Log("failed to update data because " + GetChallengeName() + " is on screen");
        return;
    }
    if (GetDataManager()->GetIsCompleted())
        return DisableButtonsOnScreen();
    LoadSaleData();
    if (GetDataManager()->GetFirstTimeShowing())
        DisableButtonsOnScreen();
    else
        EnableButtonsOnScreen(false);
}

void WeeklySaleController::OnShowButtonClick()
{
    if (IsEventPeriodActive())
        return ShowMainPanel();
    DisableButtonsOnScreen();
    ClearProgress();
}

Ref<IPopup> WeeklySaleController::PopupPanel() const
{
    return GetActivatorPanel();
}

Ref<IPopup> WeeklySaleController::HandlePopupToShow()
{
    Debug::Log("will now ask " + GetChallengeName() + " for popup");
    if (!CanActivatorBeShown())
        return nullptr;
    Debug::Log("will now show activator of " + GetChallengeName());
    return PopupPanel();
}

bool WeeklySaleController::CanActivatorBeShown() const
{
    return _firstLevelIndex < DataManager::Get()->GlobalLevelIndex() && BaseChallengeController::CanActivatorBeShown();
}

void WeeklySaleController::CountLevelsFromNow()
{
    _firstLevelIndex = DataManager::Get()->GlobalLevelIndex();
}

void WeeklySaleController::OnFocusGained()
{
    if (_focus.Admit(true, GetAppTime().CurrentInstant(), GetChallengeName()))
        UpdateDateData();
}

void WeeklySaleController::OnFocusLost()
{
    _focus.Admit(false, GetAppTime().CurrentInstant(), GetChallengeName());
}

}
