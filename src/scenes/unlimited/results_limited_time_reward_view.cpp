/*
 * Keeps a badge's text in step with the timer of one unlimited item. `UpdateState` starts or stops
 * following that timer and shows or hides the badge to match; the timer is looked up on first use.
 */
#include "scenes/unlimited/results_limited_time_reward_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "metagame/hub/data_manager.h"
#include "metagame/timers/base_timer_controller.h"
#include "scenes/home/countdown_texts.h"

namespace Tumbletile
{

void ResultsLimitedTimeRewardView::Initialize()
{
    _timer = DataManager::Get()->GetUnlimitedTimerOf(_badge.inventoryItemKey);
    _initialized = true;
}

void ResultsLimitedTimeRewardView::UpdateState(bool state)
{
    FollowTimer(state);
    Owner()->SetActive(state);
}

void ResultsLimitedTimeRewardView::FollowTimer(bool follows)
{
    if (!_initialized)
        Initialize();
    // Dropped in both cases: to stop following, or to avoid a second subscription when following
    // starts again.
    _timer->onTimeRemainingUpdate.RemoveAll(this);
    if (!follows)
        return;
    // Shows the right time before the first update arrives.
    UpdateRemainingTIme(_timer->TimeRemaining());
    _timer->onTimeRemainingUpdate.Add(this, &ResultsLimitedTimeRewardView::UpdateRemainingTIme);
}

void ResultsLimitedTimeRewardView::UpdateRemainingTIme(TimeSpan timeRemaining)
{
    _badge.text->SetText(CountdownTexts::UnlimitedReward(timeRemaining));
}

Sprite ResultsLimitedTimeRewardView::Icon() const
{
    return _badge.iconImage->GetSprite();
}

}
