/*
 * Draws the weekly banner from the challenge's record and plays the tokens gained since it was
 * last drawn. The banner remembers the tier and progress on display, and a gain is the difference
 * between those and the record, so they may move on only when the display does. SetWillAnimate
 * announces a gain and WeeklyAnimation plays it; in between, UpdateView leaves the view alone. On
 * the results screen the banner is first scaled to nothing and then grown to its usual size.
 */
#include "challenges/weekly/weekly_challenge_home_button.h"

#include "challenges/core/button_screen_manager.h"
#include "challenges/core/time_left_text.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "challenges/weekly/weekly_texts.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "foundation/config/configuration_manager.h"
#include "kit/kit.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/rewards/reward_view_template.h"
#include "metagame/timers/base_timer_controller.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/play_button/a_play_button.h"
#include "scenes/rewards/weekly_reward_animation_properties.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

using ConstantsDEZ::DOUBLE_WEEKLY_TOKENS_KEY;

constexpr float ResultsAppearAnimationDuration = 0.25f;
constexpr float RewardSize = 130;

/// Later tiers are handed over without a scene.
constexpr int AnimatedTiers = 30;

const WeeklyRewardAnimationProperties& Timings()
{
    return ConfigurationManager::GetConfiguration<WeeklyRewardAnimationProperties>();
}

// Clears the place first, so repeated calls leave a single reward there.
Ref<RewardView> ShowReward(const Ref<SceneObject>& place, const BaseReward& reward)
{
    place->DestroyChildren();
    return CreateRewardView(place, reward, RewardSize);
}

}

void WeeklyChallengeHomeButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                           Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    // Kept for ResultsAppearAnimation, since SetupBeforeResultsAppear sets the scale to 0.
    _initialScale = Owner()->LocalScale();
    SetupViewUi();
}

// Shows the banner whatever the argument says; a locked challenge gets its own view instead of
// being hidden.
void WeeklyChallengeHomeButton::EnableOnScreen(bool)
{
    Owner()->SetActive(true);
}

WeeklyChallengeController& WeeklyChallengeHomeButton::Challenge() const
{
    return *_challengeController.As<WeeklyChallengeController>();
}

// The views.

void WeeklyChallengeHomeButton::SetupViewUi()
{
    // A finished week has no tier being filled, so the tier, reward view and progress on display
    // stay as they were. A week in progress is drawn here without switching views, which is left
    // to UpdateView.
    if (Challenge().Record().GetIsCompleted())
        return CheckViewState();

    _currentRewardTier = Challenge().Record().GetCurrentChallengeRewardTier();
    _currentRewardViewObject =
        ShowReward(_ui.rewardViewParent, Challenge().GetCastProperties().GetTierReward(_currentRewardTier));
    ShowProgress(Challenge().TierProgress());
    UpdateIconView();
}

void WeeklyChallengeHomeButton::ShowProgress(Progress progress)
{
    _shown = progress;
    _ui.collectablesAmountText->SetText(progress.Text());
    _ui.fillBar->SetFillAmount(progress.Fraction());
}

void WeeklyChallengeHomeButton::UpdateIconView()
{
    const auto loader = WeeklyChallengeWeekLoader::Instance();
    // The sprite may not be loaded yet, so the icon and the badge are set once the loader has it.
    loader->WhenLoaded(this, [this, loader] {
        _parts.buttonIcon->SetSprite(loader->CollectableSprite());
        OnDoubleTokensStateChange(DataManager::Get()->GetUnlimitedStateOf(DOUBLE_WEEKLY_TOKENS_KEY));
    });
}

void WeeklyChallengeHomeButton::OnDoubleTokensStateChange(bool isDoubleTokensActive)
{
    _ui.doubleTokensBadge->SetActive(isDoubleTokensActive);
    const auto timer = DataManager::Get()->GetUnlimitedTimerOf(DOUBLE_WEEKLY_TOKENS_KEY);
    // Removed before it is added again, so repeated calls do not leave several subscriptions, and
    // an inactive bonus leaves none.
    timer->onTimeRemainingUpdate.RemoveAll(this);
    if (!isDoubleTokensActive)
        return;
    timer->onTimeRemainingUpdate.Add(this, &WeeklyChallengeHomeButton::ShowDoubleTokensTime);
    // Fills the label now instead of leaving an old text until the timer's next event.
    ShowDoubleTokensTime(timer->TimeRemaining());
}

void WeeklyChallengeHomeButton::ShowDoubleTokensTime(TimeSpan remaining)
{
    _ui.doubleTokensTimeRemaining->SetText(TimeLeftText::OneUnit(remaining));
}

void WeeklyChallengeHomeButton::OnFixedUpdate()
{
    // There is no controller before Initialise.
    if (!_challengeController)
        return;
    const TimeSpan left = _challengeController->TimeUntilEndOfEvent();
    if (!_countdown.Turns(left))
        return;
    const std::string timeLeft = TimeLeftText::UntilLastMinute(left);
    // Both labels are written whichever view is active, so a switch of views finds the time up to
    // date.
    _parts.timeRemainingText->SetText(timeLeft);
    _ui.timeUntilNextChallenge->SetText(timeLeft);
}

void WeeklyChallengeHomeButton::UpdateView()
{
    if (!_willAnimate && !_animated)
        CheckViewState();
}

void WeeklyChallengeHomeButton::CheckViewState()
{
    // Being locked comes before the record, so a locked challenge never shows as completed.
    if (!Challenge().IsUnlocked())
        SwitchView(ViewState::LOCKED);
    else
        SwitchView(Challenge().Record().GetIsCompleted() ? ViewState::COMPLETED : ViewState::IN_PROGRESS);
}

void WeeklyChallengeHomeButton::SwitchView(ViewState state)
{
    const WeeklyChallengesProperties& properties = Challenge().GetCastProperties();
    _ui.lockedChallengeParent->SetActive(state == ViewState::LOCKED);
    _ui.inProgressChallengeParent->SetActive(state == ViewState::IN_PROGRESS);
    _ui.completedChallengeParent->SetActive(state == ViewState::COMPLETED);
    if (state == ViewState::LOCKED)
        Kit::SetText(_ui.unlocksAtLevelText, WeeklyTexts::UnlocksAt(properties.minimumLevel));
    if (state == ViewState::COMPLETED)
        ShowReward(_ui.rewardChallengeParent, properties.GetLastTierReward());
}

// The gain.

Task<std::optional<BaseReward>> WeeklyChallengeHomeButton::WeeklyAnimation(bool playSound)
{
    const WeeklyChallengeDataManager& record = Challenge().Record();
    const bool isSameTier = record.GetCurrentChallengeRewardTier() == _currentRewardTier;
    // When the tier has changed, the requirement of the tier on display is added back. From 4 of
    // 10 to 7 in the same tier is a gain of 3; from 4 of 10 to 2 in the next tier is 2 - 4 + 10 =
    // 8.
    const int gained = record.GetCurrentChallengeCollectables() - _shown.collected + (isSameTier ? 0 : _shown.required);
    // The reward view is missing if the week was already complete when the banner was first drawn,
    // and the stored flag keeps a finished week from playing again.
    const bool hasGain = _willAnimate && gained > 0 && _currentRewardViewObject && !record.GetAnimationFullyCompleted();

    std::optional<BaseReward> earned;
    // Cleared even when there is nothing to play, or UpdateView would stay blocked.
    _willAnimate = false;
    if (hasGain)
    {
        // Held across the wait, so an UpdateView from elsewhere cannot switch views during the
        // animation. It must be cleared before the UpdateView below.
        _animated = true;
        earned = co_await PlayGain(gained, playSound);
        _animated = false;
    }
    UpdateView();
    co_return earned;
}

Task<std::optional<BaseReward>> WeeklyChallengeHomeButton::PlayGain(int gained, bool playSound)
{
    WeeklyChallengeDataManager& record = Challenge().Record();
    const int tiersFilled = record.GetCurrentChallengeRewardTier() - _currentRewardTier;
    if (tiersFilled == 0)
    {
        co_await CreateCollectableToTopBannerSequence(gained, playSound);
        co_await CreateFillBarSequence(Challenge().TierProgress());
        co_return std::nullopt;
    }

    // Copied now, because SetupViewUi moves _currentRewardTier on before the return. If several
    // tiers were filled, this is the first of them.
    const BaseReward earned = Challenge().GetCastProperties().GetTierReward(_currentRewardTier);
    // Tiers 0 to 29 are presented; from 30 on the banner goes straight to the record's state.
    if (_currentRewardTier < AnimatedTiers)
    {
        co_await CreateCollectableToTopBannerSequence(gained, playSound);
        // Fills the old tier to its end, such as 10 of 10, before its reward is presented.
        co_await CreateFillBarSequence({_shown.required, _shown.required});
        co_await PresentTier();
    }
    // The coins of the tiers that are not presented would otherwise be missing from the counters.
    if (tiersFilled > 1)
        DataManager::Get()->InvokeItemChangedEvent(ConstantsDEZ::COINS_KEY);
    // Set before the banner is redrawn, and true only when the last tier is filled, so gains
    // within a running week can still play.
    record.SetAnimationFullyCompleted(record.GetIsCompleted());
    // Brings the banner level with the record, past any tiers that were not presented. For a
    // finished week this switches the view directly, which UpdateView would refuse while _animated
    // is set.
    SetupViewUi();
    co_return earned;
}

Task<> WeeklyChallengeHomeButton::PresentTier()
{
    const bool isCompleted = Challenge().Record().GetIsCompleted();
    const WeeklyChallengeReward next = Challenge().GetCastProperties().GetTierReward(_currentRewardTier + 1);
    _currentRewardViewObject = co_await DuriRadiDurozavView::Get()->ShowWeeklyAnimation(
        _currentRewardViewObject, _ui.rewardViewParent, {isCompleted, next});
    // No tier follows, so the bar stays full.
    if (isCompleted)
        co_return;

    const Progress progress = Challenge().TierProgress();
    // The bar restarts from 0 because the fill counts up from the progress on display. After 10 of
    // 10, a record at 3 of 20 shows 0 of 20 and then rises to 3.
    ShowProgress({0, progress.required});
    if (progress.collected > 0)
        co_await CreateFillBarSequence(progress);
}

Sequence WeeklyChallengeHomeButton::CreateCollectableToTopBannerSequence(int gained, bool playSound)
{
    const auto& timings = Timings();
    CollectedItemAnimationHomeScreen& item = *_ui.collectedItemAnimationHomeScreen;
    const auto object = item.Owner();
    // The last flight left the item hidden and at half size, so both are undone before it starts
    // again.
    object->SetActive(true);
    object->SetLocalScale(1);
    item.Setup(_parts.buttonIcon->GetSprite(), "",
               _buttonScreenManager->PlayButton()->RewardAnimationParticles()->Position());
    item.UpdateText(ToText(gained));
    DezAudioManager::Get()->WeeklyItemAppear();

    const Vector3 endTarget = _parts.buttonIcon->Owner()->Position();
    const float seconds = timings.moveToTargetDuration;
    // The item rises by its parent's height, then flies from there to the icon while it shrinks. X
    // and Y are separate tweens so that each follows its own curve, which can bend the path; Join
    // runs them together, and Append waits for what came before.
    return Sequence::Create(this)
        .Append(
            Tweens::LocalMoveY(object, item.ParentRect()->Height(), timings.moveUpFromPlayButtonDuration).SetRelative())
        .Append(Tweens::MoveY(object, endTarget.y, seconds).SetEase(timings.moveToTargetYCurve))
        .Join(Tweens::MoveX(object, endTarget.x, seconds).SetEase(timings.moveToTargetXCurve))
        .Join(Tweens::Scale(object, 0.5f, seconds))
        .AppendCallback([object, playSound] {
            if (playSound)
                DezAudioManager::Get()->WeeklyRewardItemReachedTopBar();
            object->SetActive(false);
        });
}

// Runs from the progress on display to the target, which must belong to the same tier, since the
// count uses the target's requirement from its first step. The starting count is read when the
// sequence is created, so ShowProgress has to be called before.
Sequence WeeklyChallengeHomeButton::CreateFillBarSequence(Progress target)
{
    const float seconds = Timings().fillBarDuration;
    const auto showCount = [this, target](int count) {
        _ui.collectablesAmountText->SetText(Progress{count, target.required}.Text());
    };
    // The running count changes only the text. The closing callback sets the exact end values and
    // moves the remembered progress on, so the next gain is measured from there.
    return Sequence::Create(this)
        .Append(Tweens::FillAmount(_ui.fillBar, target.Fraction(), seconds).SetEase(Ease::Linear))
        .Join(Tweens::Value(this, _shown.collected, target.collected, seconds, showCount).SetEase(Ease::Linear))
        .AppendCallback([this, target] { ShowProgress(target); });
}

// The entrance on the results screen.

void WeeklyChallengeHomeButton::SetupBeforeResultsAppear()
{
    Owner()->SetActive(Challenge().IsUnlocked());
    Owner()->SetLocalScale(0);
    // At the level that unlocks the challenge, the banner may still show its locked view. The view
    // is chosen directly, since UpdateView does nothing while a gain is waiting.
    if (DataManager::Get()->GlobalLevelIndex() == Challenge().GetCastProperties().minimumLevel)
        CheckViewState();
}

Task<> WeeklyChallengeHomeButton::ResultsAppearAnimation()
{
    // A locked banner was made inactive in SetupBeforeResultsAppear, so it gets neither the sound
    // nor the entrance.
    if (!Challenge().IsUnlocked())
        co_return;
    DezAudioManager::Get()->ResultsWeeklyBarAppears();
    co_await Tweens::Scale(Owner(), _initialScale, ResultsAppearAnimationDuration).SetEase(Ease::OutBack);
}

}
