/*
 * Runs the presentation of one reward as a chain of awaited steps: the view flies to the centre,
 * waits for a tap, rises and fades away, and the next reward takes its place and flies back to
 * where the first one came from. `ShowAnimation` drives the steps, and the tap reaches it through
 * a flag that the button's handler sets. `StopAll` is the resting state, set on creation and again
 * after each run. The medium rectangle ad is banned from the first step to the last.
 */
#include "scenes/rewards/weekly_reward_animation_canvas.h"

#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "foundation/config/configuration_manager.h"
#include "kit/kit.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/rewards/reward_view_template.h"
#include "scenes/rewards/weekly_reward_animation_properties.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

constexpr float BackgroundAlpha = 0.85f;
constexpr float PresentedScale = 2;

const WeeklyRewardAnimationProperties& Timings()
{
    return ConfigurationManager::GetConfiguration<WeeklyRewardAnimationProperties>();
}

// The three tweens run together over the same time. Easing x and y by separate curves bends the
// path into an arc.
Sequence Fly(const Ref<SceneObject>& view, Vector3 to, float scale, const Easing& xCurve, const Easing& yCurve)
{
    const float seconds = Timings().moveAnimationDuration;
    return Sequence::Create(view)
        .Append(Tweens::MoveX(view, to.x, seconds).SetEase(xCurve))
        .Join(Tweens::MoveY(view, to.y, seconds).SetEase(yCurve))
        .Join(Tweens::Scale(view, scale, seconds));
}

}

void WeeklyRewardAnimationCanvas::OnCreate()
{
    StopAll();
    _ui.inputButton->OnClick.Add(this, &WeeklyRewardAnimationCanvas::OnUserInput);
}

// Resets the stage but ends no tween, so it is called when no sequence is running. The background
// returns to zero alpha for the next fade in.
void WeeklyRewardAnimationCanvas::StopAll() const
{
    ToggleUserInput(false);
    _ui.background->SetAlpha(0);
    _ui.particles.ToggleIdleParticles(false);
    _ui.particles.ToggleCirclesParticles(false);
    _ui.parentCanvasGroup->Owner()->SetActive(false);
}

void WeeklyRewardAnimationCanvas::ToggleUserInput(bool state) const
{
    _ui.inputButton->SetInteractable(state);
    _ui.userInputText->SetActive(state);
}

// Input is switched off with the first tap, so that a second one can't leave the flag set for the
// next reward.
void WeeklyRewardAnimationCanvas::OnUserInput()
{
    _canMoveToNextAnimation = true;
    ToggleUserInput(false);
}

Task<Ref<RewardView>> WeeklyRewardAnimationCanvas::ShowAnimation(Ref<RewardView> rewardView,
                                                                 Ref<SceneObject> parentObject,
                                                                 std::pair<bool, WeeklyChallengeReward> nextReward)
{
    // Both are read before `Appear` moves and scales the view, and the view is destroyed by the
    // time they are used for the next one.
    const Vector3 place = rewardView->Owner()->Position();
    const float size = rewardView->RectTransform()->Width();
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, _weeklyRewardBan);
    co_await Appear(rewardView->Owner());

    ToggleUserInput(true);
    // Takes the flag and resets it in one step, so each run waits for a tap of its own.
    co_await WaitUntil([this] { return std::exchange(_canMoveToNextAnimation, false); });
    co_await Claim(rewardView->Owner());

    Ref<RewardView> nextView;
    // With no further tier to show, only the background is left to fade, and the caller gets an
    // empty reference.
    if (const auto& [isCompleted, next] = nextReward; isCompleted || next.rewardContents.empty())
        co_await Tweens::Fade(_ui.background, 0, Timings().fadeInAnimationDuration);
    else
    {
        nextView = CreateRewardView(_ui.target, next, size);
        co_await BringNext(nextView->Owner(), parentObject, place);
    }
    // The next view is under `parentObject` by now, so deactivating the stage doesn't hide it.
    StopAll();
    AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, _weeklyRewardBan);
    co_return nextView;
}

Task<> WeeklyRewardAnimationCanvas::Appear(Ref<SceneObject> view)
{
    const auto& timings = Timings();
    _ui.parentCanvasGroup->Owner()->SetActive(true);
    // Undoes the lift that `Claim` leaves behind when no next reward has brought the centre back
    // down.
    _ui.targetCanvasGroup->Owner()->SetLocalPosition({});
    DezAudioManager::Get()->WeeklyRewardReceived();
    _ui.particles.ToggleCirclesParticles(true);

    // The view flies outside the target's group, which is still fading in from zero and would make
    // the view vanish at the start.
    view->SetParent(_ui.parentCanvasGroup->Owner());
    // Converts the scale from the target's space to the parent's. If the target's world scale is
    // 0.9 and the parent's 1.2, the ratio is 0.75 and the view ends at 1.5, which is the same size
    // as a scale of 2 under the target.
    const float stageScale = _ui.target->WorldScale().x / _ui.parentCanvasGroup->Owner()->WorldScale().x;
    co_await Sequence::Create(this)
        .Append(Tweens::Fade(_ui.background, BackgroundAlpha, timings.fadeInAnimationDuration))
        .Join(Tweens::Fade(_ui.targetCanvasGroup, 1, timings.fadeInAnimationDuration).From(0.0f))
        .Join(Fly(view, _ui.target->Position(), PresentedScale * stageScale, timings.xCurve, timings.yCurve));
    // From here on the view belongs to the centre, so the lift and fade in `Claim` carry it along.
    view->SetParent(_ui.target);
    _ui.particles.ToggleIdleParticles(true);
}

Task<> WeeklyRewardAnimationCanvas::Claim(Ref<SceneObject> view)
{
    DezAudioManager::Get()->WeeklyRewardTapToClaim();
    _ui.particles.EmitBurstParticles();
    _ui.particles.ToggleIdleParticles(false);
    _ui.particles.ToggleCirclesParticles(false);
    co_await Sequence::Create(this)
        .Append(Tweens::LocalMoveY(_ui.targetCanvasGroup->Owner(), TargetMoveUpOffset, Timings().moveAnimationDuration))
        .Join(Tweens::Fade(_ui.targetCanvasGroup, 0, Timings().fadeInAnimationDuration));
    // It has to be gone before the next view is created under the same target.
    view->DestroyNow();
}

Task<> WeeklyRewardAnimationCanvas::BringNext(Ref<SceneObject> view, Ref<SceneObject> parentObject, Vector3 place)
{
    const auto& timings = Timings();
    // The centre is still faded out from `Claim`, so the view can take its full size at once
    // without being seen.
    view->SetLocalScale(PresentedScale);
    co_await Sequence::Create(this)
        .Append(Tweens::LocalMoveY(_ui.targetCanvasGroup->Owner(), 0, timings.moveAnimationDuration))
        .Join(Tweens::Fade(_ui.targetCanvasGroup, 1, timings.fadeInAnimationDuration / 4));

    // Leaves the centre before that fades out, or the view would fade with it.
    view->SetParent(parentObject);
    co_await Sequence::Create(this)
        .Append(Tweens::Fade(_ui.background, 0, timings.fadeInAnimationDuration))
        .Join(Tweens::Fade(_ui.targetCanvasGroup, 0, timings.fadeInAnimationDuration / 4))
        .Join(Fly(view, place, 1, timings.xCurveOut, timings.yCurveOut));
    // `Fly` moves x and y only, so this sets the depth too.
    view->SetPosition(place);
}

}
