/*
 * Holds what the daily reward machines share: the wiring to the controller, the countdown to the
 * next gift, and the steps of a claim. A concrete machine decides on today's rows and calls the
 * helpers here to grant, announce and refresh the buttons. `Initialize` must run first, since
 * those helpers go through the controller it stores.
 */
#include "challenges/daily/a_daily_reward_machine.h"

#include "challenges/core/button_screen_manager.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/daily/daily_reward_dev_menu.h"
#include "challenges/daily/daily_rewards_button.h"
#include "kit/labels.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/stored_end.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"
#include "platform/localization/duration_text.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

std::string ADailyRewardMachine::CountdownText(TimeSpan time)
{
    return DurationText::TwoUnits(time, DurationText::Letters());
}

// The last argument, the callback for a missing video, is not kept here: an override that needs it
// must store it and still call this base for the rest.
void ADailyRewardMachine::Initialize(Ref<DailyRewardController> dailyRewardController,
                                     Ref<ButtonScreenManager> homeButtonScreenManager,
                                     Ref<ButtonScreenManager> resultsButtonScreenManager,
                                     ADailyReward::NoRewardedAction)
{
    _controller = std::move(dailyRewardController);
    _homeButtonScreenManager = std::move(homeButtonScreenManager);
    _resultsButtonScreenManager = std::move(resultsButtonScreenManager);
    if (_machine.devMenu)
        _machine.devMenu->SetController(_controller);
    Kit::SetText(_machine.nextRewardTimeText, Localized(NextRewardTimeLocalizationKey, NextRewardTextFallback));
}

// Has nothing to wait for and ends at once; a machine whose claims take time must override it, as
// the controller awaits it before judging the day.
Task<> ADailyRewardMachine::WaitForUpdates()
{
    co_return;
}

void ADailyRewardMachine::OnFixedUpdate()
{
    if (!_controller || !_machine.mainPanel->IsShowing())
        return;
    const DailyRewardDataManager& record = _controller->Record();
    if (!record.GetRewardClaimedToday())
        return;
    // Counts to the midnight after the last claim: one made on 5 May at 14:30 gives 6 May 00:00.
    const DateTime nextDay = DateTime(record.GetLastTimeTokenCollected()).Date().AddDays(1);
    _machine.actualTimeText->SetText(CountdownText(StoredEnd::RealTimeUntil(nextDay)));
}

void ADailyRewardMachine::Grant(const RewardList& rewards) const
{
    // Credits the inventory, then adds the gifts to those the controller gathers for the panel's
    // close.
    DataManager::Get()->UpdateUserInventoryFromRewards(rewards, false);
    _controller->CacheReceivedRewards(rewards);
}

void ADailyRewardMachine::AnnounceClaim() const
{
    DezAudioManager::Get()->ClaimDailyGift();
    DuriRadiDurozavEventsManager::Get()->OnClaimDailyGift();
}

void ADailyRewardMachine::UpdateButtons() const
{
    // Passes on `_todayDayNumber`, so a machine must set it before calling this.
    _controller->UpdateButtonsView(_todayDayNumber);
    if (_controller->HomeButton() && _homeButtonScreenManager)
        _homeButtonScreenManager->TryToEnableDisabled(_controller->HomeButton());
    if (_controller->ResultsButton() && _resultsButtonScreenManager)
        _resultsButtonScreenManager->TryToEnableDisabled(_controller->ResultsButton());
}

std::int64_t ADailyRewardMachine::CurrentTicks()
{
    return AppTime::Get()->CurrentDateTime().Ticks();
}

}
