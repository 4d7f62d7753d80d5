/*
 * Shows the gem progress on a button, either at once or as a flight of gems. UpdateView draws the
 * state directly when instant, or else notes the gain and leaves the ring as it was.
 * AnimateSynchronous later plays that gain and moves the ring to the fill of that moment. Both
 * share the waiting flag, the last fill shown and a gem count whose meaning changes with the flag.
 */
#include "events/gem_challenge/gem_challenge_home_button.h"

#include "challenges/widgets/circular_progress_bar.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "runtime/format.h"

#include <cmath>

namespace Tumbletile
{

void GemChallengeHomeButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                        Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    _ui.collectedItemAnimation->Prepare(_ui.collectableImage, _ui.startTarget);
}

GemChallengeController& GemChallengeHomeButton::Challenge() const
{
    return *_challengeController.As<GemChallengeController>();
}

void GemChallengeHomeButton::UpdateView(bool instant, float fill, bool skipAnimation)
{
    // A second pass would subtract the waiting gain instead of the shown total.
    if (_willAnimate && !skipAnimation)
        return;
    const int held = GemChallengeController::TokensHeld();
    if (instant)
    {
        _willAnimate = false;
        _fillAmount = fill;
        _gemsCollected = held;
        UpdateCircularBarAndChest(fill);
        return;
    }
    _willAnimate = true;
    // Until now the field held the total last shown; while a flight waits it holds the gain. With
    // 12 shown and 17 held it becomes 5.
    _gemsCollected = held - _gemsCollected;
}

void GemChallengeHomeButton::UpdateCircularBarAndChest(float fill)
{
    _ui.circularProgressBar->FillAmount(fill);
    EnableDisableIcons(fill >= 1);
}

void GemChallengeHomeButton::EnableDisableIcons(bool full)
{
    _ui.circularProgressBar->SetProgressBarColor(full ? _ui.completedColor : _ui.inProgressColor);
    _ui.attentionIcon->SetActive(full);
    _ui.claimObject->SetActive(full);
    _ui.timeObject->SetActive(!full);
    // All are hidden first, so one chest shows at most, and none once gold is claimed.
    for (const auto& chest : _ui.chests)
        chest->SetActive(false);
    if (const auto next = Challenge().NextChest())
        _ui.chests[static_cast<int>(*next)]->SetActive(true);
}

Task<> GemChallengeHomeButton::AnimateSynchronous()
{
    // No flight starts from a ring that was already full; the tolerance absorbs float rounding.
    if (!_willAnimate || std::abs(_fillAmount - 1) < 0.001f)
        co_return;
    _fillAmount = Challenge().GetFillAmount();
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.UpdateText(ToText(_gemsCollected));
    _willAnimate = false;
    // Back to the total, before the wait, so that an update during the flight counts its gain from
    // here.
    _gemsCollected = GemChallengeController::TokensHeld();

    // The callback keeps this copy, as the field may change while the gems fly.
    const float fill = _fillAmount;
    co_await label.Fly(this, _ui.startTarget, _ui.endTarget, _ui.timings)
        .Append(_ui.circularProgressBar->FillAmountAnimationSequence(fill, _ui.timings.fillProgressBarDuration))
        .AppendCallback([this, fill] { EnableDisableIcons(fill >= 1); });
}

}
