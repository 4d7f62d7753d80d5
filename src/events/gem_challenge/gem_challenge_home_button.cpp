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
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.Owner()->SetActive(false);
    label.Setup(_ui.collectableImage, "", _ui.startTarget->Position());
}

GemChallengeController& GemChallengeHomeButton::Challenge() const
{
    return *_challengeController.As<GemChallengeController>();
}

void GemChallengeHomeButton::UpdateView(bool instant, float fill, bool skipAnimation)
{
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
    for (const auto& chest : _ui.chests)
        chest->SetActive(false);
    if (const auto next = Challenge().NextChest())
        _ui.chests[static_cast<int>(*next)]->SetActive(true);
}

Task<> GemChallengeHomeButton::AnimateSynchronous()
{
    if (!_willAnimate || std::abs(_fillAmount - 1) < 0.001f)
        co_return;
    _fillAmount = Challenge().GetFillAmount();
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.UpdateText(ToText(_gemsCollected));
    _willAnimate = false;
    _gemsCollected = GemChallengeController::TokensHeld();

    const auto object = label.Owner();
    const auto group = label.CanvasGroup();
    const HomeButtonWithCircularBarAnimationTimings& timings = _ui.timings;
    object->SetPosition(_ui.startTarget->Position());
    group->SetAlpha(0);
    const float fill = _fillAmount;
    co_await Sequence::Create(this)
        .AppendCallback([object] { object->SetActive(true); })
        .Append(Tweens::Fade(group, 1, timings.fadeInDuration))
        .AppendInterval(timings.stayInViewDuration)
        .Append(Tweens::MoveX(object, _ui.endTarget->Position().x, timings.moveToTargetPosition).SetEase(Ease::InBack))
        .AppendCallback([this, object] {
            object->SetActive(false);
            object->SetPosition(_ui.startTarget->Position());
        })
        .Append(_ui.circularProgressBar->FillAmountAnimationSequence(fill, timings.fillProgressBarDuration))
        .AppendCallback([this, fill] { EnableDisableIcons(fill >= 1); });
}

}
