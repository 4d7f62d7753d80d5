/*
 * Wires a tester's buttons to the streak's timer and progress. `Initialize` supplies the panel's
 * close button and the tier behaviour, and the actions work on these two. Those that end the timer
 * or clear the progress also click the close button, so the panel goes through its usual closing.
 */
#include "scenes/streak/winning_streak_tier_info_debug.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "metagame/timers/base_timer_controller.h"

namespace Tumbletile
{

void WinningStreakTierInfoDebug::Initialize(Ref<Ui::Button> closeButton,
                                            Ref<WinningStreakTierAndTimeBehaviour> behaviour)
{
    _closeButton = std::move(closeButton);
    _streakBehaviour = std::move(behaviour);

    const Ref<SceneObject> buttons = _ui.debugViewParent;
    buttons->SetActive(false);
    // Flips the parent's present state, so the same button shows and hides the group.
    _ui.revealButton->OnClick.Add(this, [buttons] { buttons->SetActive(!buttons->ActiveSelf()); });
    _ui.debugSetTimerTo0->OnClick.Add(this, &WinningStreakTierInfoDebug::CloseAndEndTimer);
    _ui.debugDecreaseTimerBy5Mins->OnClick.Add(this, [this] { ShortenTimer(TimeSpan::FromMinutes(5)); });
    _ui.debugResetCurrentProgress->OnClick.Add(this, &WinningStreakTierInfoDebug::ResetCurrentProgress);
    _ui.debugResetAll->OnClick.Add(this, [this] { ResetAll(false); });
    _ui.debugResetIncludingActivationPopup->OnClick.Add(this, [this] { ResetAll(true); });
}

void WinningStreakTierInfoDebug::ShortenTimer(TimeSpan time)
{
    // The timer is shortened by a negative increase: five minutes arrive here as minus five.
    _streakBehaviour->StreakTimer()->IncreaseCurrentTimer(-time);
}

void WinningStreakTierInfoDebug::CloseAndEndTimer()
{
    _closeButton->Click();
    // Goes ten seconds past the end: with 2:00 left, it takes off 2:10.
    ShortenTimer(_streakBehaviour->StreakTimer()->TimeRemaining() + TimeSpan::FromSeconds(10));
}

void WinningStreakTierInfoDebug::ResetCurrentProgress()
{
    _closeButton->Click();
    _streakBehaviour->DebugResetLevelsProgress();
}

void WinningStreakTierInfoDebug::ResetAll(bool includeActivation)
{
    _streakBehaviour->DebugResetCompletely(includeActivation);
    CloseAndEndTimer();
}

}
