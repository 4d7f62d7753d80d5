/*
 * Runs a step's button from pool setup to claim. Setup stores the step's numbers and callbacks and
 * draws the amount the player last saw; enabling the object then fades it in and, if the collected
 * amount differs, starts the fly-in, which redraws the button with the new amount once the picture
 * lands. Setup therefore has to run before the object is enabled, because OnEnable reads the
 * fields it writes. The main button starts the claim routine, which ends by deactivating the
 * object.
 */
#include "events/renovate/renovation_button_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/renovate/renovate_data_manager.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/format.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

constexpr float FadeSeconds = 0.25f;

}

void RenovationButtonController::OnCreate()
{
    _ui.button->OnClick.Add(this, [this] { StartRoutine(OnButtonClicked()); });
    _ui.iconButton->OnClick.Add(this, [this] {
        if (_onClickedBeforeCompletion)
            _onClickedBeforeCompletion();
    });
}

void RenovationButtonController::Setup(Sprite sprite, const RenovateTierStepSaveData& step, int previous, float delay,
                                       const std::string& localisationKey, const std::string& localisationFallback,
                                       std::function<void()> clickedCallback,
                                       std::function<void()> clickedCallbackAfterAnimation,
                                       std::function<void()> onStepCollectedCollectablesAnimationCompleted,
                                       std::function<void()> onClickedBeforeCompletion, bool playSound)
{
    _stepId = step.stepType;
    _collected = step.currentAmount;
    _previous = previous;
    _required = step.requiredAmount;
    _delay = delay;
    // Hidden until the fly-in places it, even if the button's last use left it showing.
    _ui.objectToBeAnimated->SetActive(false);
    _onClickedCallback = std::move(clickedCallback);
    _onClickedCallbackAfterAnimation = std::move(clickedCallbackAfterAnimation);
    _collectableAnimatedCallback = std::move(onStepCollectedCollectablesAnimationCompleted);
    _onClickedBeforeCompletion = std::move(onClickedBeforeCompletion);
    _ui.icon->SetSprite(sprite);
    _ui.animatedIcon->SetSprite(std::move(sprite));
    _ui.amountObtained->SetText("+" + ToText(_collected - _previous));
    _ui.localizedText->SetLocalizationKey(localisationKey, localisationFallback);
    // Draws the old amount first. With 3 before, 5 now and 5 needed, the button reads 3/5 with
    // "+2" on the flying picture, and turns to 5/5 with the claim showing only on landing.
    SetupButtonVisuals(_previous, _required);
    // A claim shrinks the whole object to scale 0, so a reused button needs its size back.
    Owner()->SetLocalScale(_ui.targetScale);
    _playSound = playSound;
    _ui.button->SetInteractable(true);
}

void RenovationButtonController::SetupButtonVisuals(int current, int total)
{
    _ui.amountCollected->SetText(ToText(current) + "/" + ToText(total));
    // The claim and the icon button exclude each other: the claim appears from current equal to
    // total, while the icon and its bubble serve only amounts below it.
    _ui.button->Owner()->SetActive(current >= total);
    _ui.iconButton->SetInteractable(current < total);
    _ui.bubble->SetActive(current < total);
}

void RenovationButtonController::OnEnable()
{
    // A fade still running from before would fight the alpha set here.
    Tweens::Kill(_ui.buttonCG);
    _ui.buttonCG->SetAlpha(0);
    _ui.buttonCG->SetInteractable(false);
    _ui.buttonCG->SetInteractable(true);
    Tweens::Fade(_ui.buttonCG, 1, FadeSeconds);
    if (_collected != _previous)
        _flyIn = StartRoutine(CollectablesObtainedAnimation());
}

Task<> RenovationButtonController::CollectablesObtainedAnimation()
{
    if (_delay > 0)
        co_await Delay(_delay);
    const Ref<SceneObject>& flying = _ui.objectToBeAnimated;
    flying->SetLocalPosition(_ui.animationStart->LocalPosition());
    _ui.objectToBeAnimatedcCanvasGroup->SetAlpha(0);
    flying->SetActive(true);
    co_await Tweens::Fade(_ui.objectToBeAnimatedcCanvasGroup, 1, _ui.timings.fadeInDuration).AsTask();
    co_await Delay(_ui.timings.stayInViewDuration);
    // Only x moves, to the parent's origin; height stays that of the animation's start point.
    co_await Tweens::LocalMoveX(flying, 0, _ui.timings.moveToTargetPosition).AsTask();
    if (_playSound)
    {
        if (const auto audio = DezAudioManager::Get())
            audio->ItemLandsOnPlayButton(0);
    }
    SetupButtonVisuals(_collected, _required);
    flying->SetActive(false);
    if (_collectableAnimatedCallback)
        _collectableAnimatedCallback();
    // The landing pulse comes after the callback, so listeners don't wait for it. A target scale
    // of 1 swells to 1.1 and returns, 0.6 seconds in all.
    co_await Tweens::Scale(Owner(), _ui.targetScale + 0.1f, 0.3f).AsTask();
    co_await Tweens::Scale(Owner(), _ui.targetScale, 0.3f).AsTask();
}

void RenovationButtonController::ToggleButton(bool show, bool animate)
{
    // Finishes a running fade first, so it can't overwrite the alpha set below.
    Tweens::Complete(_ui.buttonCG);
    _ui.button->SetInteractable(show);
    _ui.buttonCG->SetInteractable(show);
    if (animate)
        Tweens::Fade(_ui.buttonCG, show ? 1.0f : 0.0f, FadeSeconds);
    else
        _ui.buttonCG->SetAlpha(show ? 1.0f : 0.0f);
}

void RenovationButtonController::Shake()
{
    _ui.iconAnimator->SetTrigger(ShakeTrigger);
}

Task<> RenovationButtonController::OnButtonClicked()
{
    // Blocks a second claim during the 0.4 seconds of scaling; Setup turns it on again.
    _ui.button->SetInteractable(false);
    if (_onClickedCallback)
        _onClickedCallback();
    co_await Tweens::Scale(Owner(), _ui.targetScaleUpAnimation, 0.25f).AsTask();
    co_await Tweens::Scale(Owner(), 0, 0.15f).AsTask();
    if (_onClickedCallbackAfterAnimation)
        _onClickedCallbackAfterAnimation();
    Owner()->SetActive(false);
}

}
