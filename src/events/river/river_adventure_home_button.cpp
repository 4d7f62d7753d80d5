/*
 * Drives the river's button on the home screen: its progress ring, its attention mark and the
 * label that flies in after a won level. Two things start the flight: SetWaitAnimations arms it,
 * and AnimateSynchronous plays it once and fills the ring from the stored score. _fillAmount
 * remembers the last fill, and a ring already full is not animated again.
 */
#include "events/river/river_adventure_home_button.h"

#include "challenges/core/base_challenge_controller.h"
#include "challenges/widgets/circular_progress_bar.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "metagame/clock/app_time.h"

#include <cmath>

namespace Tumbletile
{

void RiverAdventureHomeButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                          Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.Owner()->SetActive(false);
    label.Setup(_ui.collectableImage, "", _ui.startTarget->Position());
}

void RiverAdventureHomeButton::HasInternetConnection(bool isConnected)
{
    // The mark depends on the connection, so it is worked out again from the stored flag whenever
    // that is reported.
    ChallengeShowButton::HasInternetConnection(isConnected);
    if (const auto record = RiverAdventureDataManager::Get())
        SetWaitingStart(record->GetWaitingStart());
}

void RiverAdventureHomeButton::UpdateFill(float amount)
{
    _fillAmount = amount;
    _ui.circularProgressBar->FillAmount(amount);
}

void RiverAdventureHomeButton::SetWaitingStart(bool show)
{
    // The game clock itself, whether or not the event needs the internet.
    const bool online = AppTime::Get()->OnlineTimeConnected();
    // Without a controller the button counts as not locked.
    const bool locked = _challengeController && _challengeController->IsLocked();
    _ui.attentionIcon->SetActive(show && online && !locked);
}

void RiverAdventureHomeButton::ShowLocked()
{
    _ui.attentionIcon->SetActive(false);
}

Task<> RiverAdventureHomeButton::AnimateSynchronous()
{
    // The fill compared is the one from before this step: at 20 of 21 islands it is about 0.95, so
    // the last step still plays.
    if (!_willAnimate || std::abs(_fillAmount - 1) < 0.001f)
        co_return;
    const auto record = RiverAdventureDataManager::Get();
    // The cast keeps the division from being one of integers: 7 of 21 gives 0.33, not 0.
    _fillAmount = static_cast<float>(record->GetCurrentScore()) / RiverAdventureController::LastIsland;
    // Cleared before the first wait, so that a second call during the flight returns at once.
    _willAnimate = false;
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.UpdateText("1");
    const auto object = label.Owner();
    const auto group = label.CanvasGroup();
    object->SetPosition(_ui.startTarget->Position());
    // Transparent before it is activated, so that the label does not flash up ahead of its fade.
    group->SetAlpha(0);
    const float fill = _fillAmount;
    co_await Sequence::Create(this)
        .AppendCallback([object] { object->SetActive(true); })
        .Append(Tweens::Fade(group, 1, _ui.timings.fadeInDuration))
        .AppendInterval(_ui.timings.stayInViewDuration)
        .Append(
            Tweens::MoveX(object, _ui.endTarget->Position().x, _ui.timings.moveToTargetPosition).SetEase(Ease::InBack))
        .AppendCallback([this, object] {
            // Hidden and put back at the start, ready for the next flight; only then does the ring
            // fill.
            object->SetActive(false);
            object->SetPosition(_ui.startTarget->Position());
        })
        .Append(_ui.circularProgressBar->FillAmountAnimationSequence(fill, _ui.timings.fillProgressBarDuration));
    _ui.circularProgressBar->FillAmount(fill);
}

}
