/*
 * Drops a banner from above the screen, holds it briefly and takes it away again, either to show
 * tier progress or to announce the streak. Both routes run through `Enter` and `StayAndLeave`; a
 * tap kills the first sequence, and the exit still plays. The banner remembers the tier and streak
 * it last showed, so the next one can start from the old state and move to the new. `Initialize`
 * must finish first, since it stores the resting position and the behaviour.
 */
#include "scenes/streak/winning_streak_top_banner_popup.h"

#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/debug.h"
#include "kit/labels.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"

namespace Tumbletile
{

namespace
{

constexpr float MoveSeconds = 0.5f;
constexpr float PauseSeconds = 0.5f;

}

Task<> WinningStreakTopBannerPopup::Initialize()
{
    _ui.view->SetActive(false);
    // The wired alpha is the target of the later fade, so it has to be read before it is set to 0.
    _backgroundAlpha = _ui.backgroundImage->Alpha();
    _ui.backgroundImage->SetAlpha(0);
    _ui.backgroundButton->SetInteractable(false);
    _ui.backgroundButton->OnClick.Add(this, &WinningStreakTopBannerPopup::KillAnimation);
    co_await NextFrame();

    _anchoredPosition = _ui.rectTransform->AnchoredPosition();
    _streakBehaviour = DataManager::Get()->GetWinningStreakController().TierBehaviour();
    if (!_streakBehaviour)
    {
        Debug::LogError("WinningStreakTopBannerPopup: WinningStreakBehaviour is not WinningStreakTierAndTimeBehaviour. "
                        "Will not show top banner");
        co_return;
    }
    _streakBehaviour->OnStreakResetCompletely.Add(this, &WinningStreakTopBannerPopup::OnStreakResetCompletely);
    _streakBehaviour->OnCurrentWinningStreakReset.Add(this, &WinningStreakTopBannerPopup::OnCurrentWinningStreakReset);
    // Called directly to take the present progress as the starting point and draw it, so that old
    // wins don't count as new.
    OnStreakResetCompletely();
}

bool WinningStreakTopBannerPopup::AnswersRequest() const
{
    return _streakBehaviour && _streakBehaviour->GetActivationPopupAlreadyShown();
}

bool WinningStreakTopBannerPopup::ShouldAnimateInProgressConditions() const
{
    if (!_streakBehaviour || _previousTierCompleted == _streakBehaviour->GetMaxStreak() ||
        !DataManager::Get()->IsWinningStreakActive())
        return false;
    // A win that completes a tier may leave 0 progress in the next one, so a risen tier count is
    // enough by itself.
    return _previousTierCompleted < _streakBehaviour->GetTierCompleted() ||
           _streakBehaviour->GetCurrentLevelProgress() != 0;
}

Task<> WinningStreakTopBannerPopup::AnimateWinningStreakInProgressBanner()
{
    if (!ShouldAnimateInProgressConditions())
        co_return;

    // Draws the remembered crowns, so it has to come before `RememberProgress` overwrites them.
    SetupCrownTierImages();
    // With three tiers in all, this holds once two are completed, as the third is then the one in
    // progress.
    const bool isLastTier = _previousTierCompleted >= _streakBehaviour->GetMaxStreak() - 1;
    Kit::SetText(_ui.streakInProgressTitleText, isLastTier
                                                    ? Localized("dez_streak_ultimate", "ULTIMATE STREAK")
                                                    : Localized("dez_streak_activation_popup_title", "STREAK GIFT"));

    // Shows the tier that was in progress at the last banner, or the present one if the count has
    // dropped since. If the tier went from 1 to 2 and tier 1 asks for 3 wins, the banner shows 3
    // of 3 and the bar runs from 2/3 to full. If it stayed at 1 with 2 wins, the bar runs from 1/3
    // to 2/3.
    const int shownTier = std::min(_previousTierCompleted, _streakBehaviour->GetTierCompleted());
    const int required = _streakBehaviour->GetLevelsToUnlock(shownTier);
    const bool completedTier = shownTier < _streakBehaviour->GetTierCompleted();
    const int progress = completedTier ? required : _streakBehaviour->GetCurrentLevelProgress();
    // The values needed from the old state are in locals by now, so the new state can be stored
    // before the first wait.
    RememberProgress();

    // From the win before this one, also when giving up has set the count back since the last banner.
    const auto fillAt = [required](int wins) { return static_cast<float>(wins) / static_cast<float>(required); };
    _ui.progress.ShowProgressText(progress - 1, required);
    const Tween fill = Tweens::FillAmount(_ui.progress.winningStreakPanelFillBar, fillAt(progress), 0.8f);
    // The fill starts as the banner lands at 0.5 s and ends at 1.3 s; the text steps up at 1 s,
    // while the bar is still moving.
    co_await StayAndLeave(
        Enter(_ui.streakInProgressParent)
            .Insert(MoveSeconds, fill.From(fillAt(progress - 1)).SetEase(Ease::OutSine))
            .InsertCallback(1, [this, progress, required] { _ui.progress.ShowProgressText(progress, required); }));
    // With the banner gone, the view moves on to the real state, which after a completed tier is
    // that of the next one.
    _ui.progress.ShowProgress(*_streakBehaviour);
}

Task<> WinningStreakTopBannerPopup::AnnounceStart()
{
    co_await StayAndLeave(Enter(_ui.streakIsStartingParent));
    // Reported on this route alone: here the banner runs as a popup, while the progress banner is
    // awaited by its caller.
    ReportClosed();
}

Sequence WinningStreakTopBannerPopup::Enter(const Ref<SceneObject>& content)
{
    _ui.streakIsStartingParent->SetActive(content == _ui.streakIsStartingParent);
    _ui.streakInProgressParent->SetActive(content == _ui.streakInProgressParent);
    _ui.view->SetActive(true);
    // The content has just been switched, so the layout is brought up to date before `OffScreenY`
    // reads the banner's height.
    Ui::Layout::Flush();
    _ui.rectTransform->SetAnchoredPosition(_anchoredPosition.WithY(OffScreenY()));
    return Sequence::Create(this)
        .Append(Tweens::AnchoredMoveY(_ui.rectTransform, _anchoredPosition.y, MoveSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(_ui.backgroundImage, _backgroundAlpha, 0.3f));
}

Task<> WinningStreakTopBannerPopup::StayAndLeave(Sequence entrance)
{
    // Holds the entrance and the pause but not the exit, so `KillAnimation` ends the wait below
    // and the banner still slides out.
    _animationSequence = entrance.AppendInterval(PauseSeconds);
    _ui.backgroundButton->SetInteractable(true);
    co_await _animationSequence;
    _ui.backgroundButton->SetInteractable(false);

    co_await Sequence::Create(this)
        .Append(Tweens::AnchoredMoveY(_ui.rectTransform, OffScreenY(), MoveSeconds).SetEase(Ease::InBack))
        .Join(Tweens::Fade(_ui.backgroundImage, 0, MoveSeconds));
    _ui.view->SetActive(false);
    // Back to rest while hidden; `Enter` moves it off the screen again before the next entrance.
    _ui.rectTransform->SetAnchoredPosition(_anchoredPosition);
}

void WinningStreakTopBannerPopup::KillAnimation()
{
    _animationSequence.Kill();
}

float WinningStreakTopBannerPopup::OffScreenY() const
{
    // The banner hangs in the safe area, so it has to clear the notch as well.
    const Ui::RectTransform& safeArea = *_ui.rectTransform->ParentRect();
    const float screenTop = safeArea.ScreenToLocal({0, static_cast<float>(Screen::Height())}).y;
    const Rect area = safeArea.LocalRect();
    // The banner's height plus the gap between the top of the safe area and that of the screen. A
    // height of 200 and a gap of 100 give 300.
    return _ui.rectTransform->Height() + screenTop - (area.y + area.height);
}

void WinningStreakTopBannerPopup::RememberProgress()
{
    _previousTierCompleted = _streakBehaviour->GetTierCompleted();
    _previousWinningStreak = _streakBehaviour->GetCurrentWinningStreak();
}

void WinningStreakTopBannerPopup::SetupCrownTierImages()
{
    _ui.progress.ShowCrowns(*_streakBehaviour, _previousTierCompleted, _previousWinningStreak);
}

void WinningStreakTopBannerPopup::OnStreakResetCompletely()
{
    // Comes first because the crowns below are drawn from the remembered values.
    RememberProgress();
    _ui.progress.ShowProgress(*_streakBehaviour);
    SetupCrownTierImages();
}

void WinningStreakTopBannerPopup::OnCurrentWinningStreakReset(int streak)
{
    // Takes over the new streak but leaves the remembered tier alone, which the next banner still
    // compares with.
    _previousWinningStreak = streak;
    SetupCrownTierImages();
}

}
