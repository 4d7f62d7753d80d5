/*
 * Fills the streak's information panel each time it is enabled, with one view for a finished
 * streak and another for one in progress. While the panel is open it listens to the streak timer,
 * which keeps the two countdown texts current, and `Close` ends that. The tier behaviour is
 * fetched once in `OnCreate`; without it the panel never opens.
 */
#include "scenes/streak/winning_streak_tier_info_panel.h"

#include "debug/test_device/test_device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "kit/labels.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "metagame/timers/base_timer_controller.h"
#include "platform/localization/duration_text.h"
#include "scenes/streak/winning_streak_tier_info_debug.h"

namespace Tumbletile
{

namespace
{

/// The two largest units: "1d 2h", "1h 5m", "5m 12s" or "12s".
std::string TimeText(TimeSpan time, const DurationText::Words& words)
{
    // Ninety seconds are 1.5 minutes and give two units, "1m 30s"; 45 seconds fall below a minute
    // and give "45s" alone.
    return time.TotalMinutes() >= 1 ? DurationText::TwoUnits(time, words) : DurationText::OneUnit(time, words);
}

}

void WinningStreakTierInfoPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _streakBehaviour = DataManager::Get()->GetWinningStreakController().TierBehaviour();
    if (!_streakBehaviour)
    {
        Debug::LogError("WinningStreakTierInfoPanel: WinningStreakBehaviour is not WinningStreakTierAndTimeBehaviour");
        // No handler is added on this path, and `EnablePanel` refuses to open the panel.
        return;
    }
    _ui.closeButton->OnClick.Add(this, &WinningStreakTierInfoPanel::Close);
    // The debug buttons exist on test devices alone. They get this panel's close button, so that
    // they can close it through `Close`.
    if (TestDevice::Instance().IsEnabled())
        Instantiate(_ui.debugTemplate, _ui.debugParent)->Initialize(_ui.closeButton, _streakBehaviour);
}

void WinningStreakTierInfoPanel::EnablePanel()
{
    if (!_streakBehaviour)
        return;
    Setup();
    ShowPanel();
}

void WinningStreakTierInfoPanel::Close()
{
    // Stops the timer from updating the texts of a hidden panel; `Setup` subscribes again at the
    // next opening.
    _streakBehaviour->StreakTimer()->onTimeRemainingUpdate.RemoveAll(this);
    HidePanel();
}

void WinningStreakTierInfoPanel::Setup()
{
    const bool isCompleted = _streakBehaviour->AllTiersCompleted();
    const int lastTier = _streakBehaviour->GetMaxStreak();
    _ui.completedView->SetActive(isCompleted);
    _ui.inProgressView->SetActive(!isCompleted);
    _ui.activeBoostersView->SetActive(!isCompleted);
    if (isCompleted)
        _ui.lastTierView->Setup(lastTier, _streakBehaviour->GetCrownSpriteFront(lastTier));
    else
        SetupInProgressView();

    BaseTimerController& timer = *_streakBehaviour->StreakTimer();
    // Chosen when the panel is set up; the timer's updates change the texts, not these two views.
    _ui.activeBoosterRunning->SetActive(timer.IsRunning());
    _ui.noActiveBooster->SetActive(!timer.IsRunning());
    // Removing first keeps a single subscription, even if the panel is enabled twice without a
    // close.
    timer.onTimeRemainingUpdate.RemoveAll(this);
    timer.onTimeRemainingUpdate.Add(this, &WinningStreakTierInfoPanel::OnTimeRemainingUpdate);
    // Fills the texts at once instead of waiting for the timer's next update.
    OnTimeRemainingUpdate(timer.TimeRemaining());
}

void WinningStreakTierInfoPanel::SetupInProgressView()
{
    const int tier = _streakBehaviour->GetTierCompleted();
    const auto description = Localized("streak_info_text", "Win {0} levels in a row to earn the next gift!");
    // Asks with the number of tiers completed, which gives the wins needed for the tier after
    // them.
    Kit::SetText(_ui.descriptionText, description.With(_streakBehaviour->GetLevelsToUnlock(tier)));
    _ui.progress.ShowCrowns(*_streakBehaviour, tier, _streakBehaviour->GetCurrentWinningStreak());
    _ui.progress.ShowProgress(*_streakBehaviour);
}

void WinningStreakTierInfoPanel::OnTimeRemainingUpdate(TimeSpan remaining)
{
    // Both texts are written whichever view is active: this one with unit letters, the other with
    // localized words.
    _ui.timeRemainingText->SetText(TimeText(remaining, DurationText::Letters()));
    _ui.activeBoosterTimeRemainingText->SetText(TimeText(remaining, DurationText::Localized()));
}

}
