#pragma once

#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "scenes/streak/streak_popup.h"
#include "scenes/streak/tier_progress_view.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class RectTransform;
}

/// The banner that drops over the results: it shows the progress of a tier after a win and, as a popup, announces that
/// the streak is starting. A tap sends it away early. The results screen owns it.
class WinningStreakTopBannerPopup final : public Component, public StreakPopup
{
public:
    struct Wiring
    {
        /// The dim and the banner. It is active only while they show.
        Ref<SceneObject> view;
        Ref<Ui::Image> backgroundImage;
        Ref<Ui::Button> backgroundButton;
        Ref<Ui::RectTransform> rectTransform;
        Ref<SceneObject> streakIsStartingParent;
        Ref<SceneObject> streakInProgressParent;
        Ref<Ui::Label> streakInProgressTitleText;
        TierProgressView progress;
    };

    explicit WinningStreakTopBannerPopup(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Takes a frame.
    Task<> Initialize();

    /// Whether there is progress to show.
    bool ShouldAnimateInProgressConditions() const;

    /// Ends when the banner has left, or at once when there is nothing to show.
    Task<> AnimateWinningStreakInProgressBanner();
    void Show() override { AnnounceStart().Forget(); }

private:
    bool AnswersRequest() const override;
    Task<> AnnounceStart();

    /// The sequence that brings the banner in with one of its two contents.
    Sequence Enter(const Ref<SceneObject>& content);

    /// Plays the entrance, which a tap may cut short, and takes the banner away.
    Task<> StayAndLeave(Sequence entrance);
    void KillAnimation();
    float OffScreenY() const;

    void RememberProgress();
    void SetupCrownTierImages();
    void OnStreakResetCompletely();
    void OnCurrentWinningStreakReset(int streak);

    Wiring _ui;
    Ref<WinningStreakTierAndTimeBehaviour> _streakBehaviour;
    Sequence _animationSequence;
    Vector2 _anchoredPosition;
    float _backgroundAlpha = 0;

    /// As the banner last showed them.
    int _previousTierCompleted = 0;
    int _previousWinningStreak = 0;
};

}
