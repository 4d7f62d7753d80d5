#pragma once

#include "challenges/core/challenge_show_button.h"
#include "challenges/core/time_left_text.h"
#include "challenges/widgets/progress_bar.h"
#include "metagame/rewards/base_reward.h"
#include "scenes/interfaces/results_appear_animation.h"

#include <optional>

namespace Tumbletile
{

class CollectedItemAnimationHomeScreen;
class RewardView;
class WeeklyChallengeController;

namespace Ui
{
class RectTransform;
}

/// The weekly challenge's banner on the home screen, and its row on the results screen. It is locked, in progress or
/// completed, and plays each gain of tokens.
class WeeklyChallengeHomeButton final : public ChallengeShowButton, public IResultsAppearAnimation
{
public:
    struct Wiring
    {
        /// Its icon shows the week's token, and its countdown belongs to the view in progress.
        Parts button;
        Ref<Ui::Image> fillBar;
        Ref<Ui::Label> collectablesAmountText;
        Ref<CollectedItemAnimationHomeScreen> collectedItemAnimationHomeScreen;

        Ref<SceneObject> lockedChallengeParent;
        Ref<SceneObject> inProgressChallengeParent;
        Ref<SceneObject> completedChallengeParent;
        Ref<Ui::Label> unlocksAtLevelText;
        Ref<Ui::Label> timeUntilNextChallenge;

        /// The places of the present tier's reward, and of the last one's in the completed view.
        Ref<SceneObject> rewardViewParent;
        Ref<SceneObject> rewardChallengeParent;

        Ref<SceneObject> doubleTokensBadge;
        Ref<Ui::Label> doubleTokensTimeRemaining;
    };

    explicit WeeklyChallengeHomeButton(Wiring wiring) : ChallengeShowButton(wiring.button), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge, Ref<ButtonScreenManager> buttonScreenManager,
                    int buttonPriority) override;
    /// It stands in no column.
    void EnableOnScreen(bool ignoreRestrictions) override;

    /// Shows the record without an animation.
    void SetupViewUi();
    void UpdateIconView();
    /// Chooses among the three views, unless a gain is waiting or playing.
    void UpdateView();
    void OnDoubleTokensStateChange(bool isDoubleTokensActive);

    void SetWillAnimate() { _willAnimate = true; }

    /// Shows the tokens that were collected since the last time. Gives the first tier's reward if they filled any; it
    /// has been granted already.
    Task<std::optional<BaseReward>> WeeklyAnimation(bool playSound);

    int AppearPriority() const override { return 2; }
    int MillisecondsDelayAfterAppear() const override { return 0; }
    void SetupBeforeResultsAppear() override;
    Task<> ResultsAppearAnimation() override;

    void OnFixedUpdate() override;

private:
    enum class ViewState
    {
        LOCKED,
        IN_PROGRESS,
        COMPLETED,
    };

    WeeklyChallengeController& Challenge() const;
    void CheckViewState();
    void SwitchView(ViewState state);
    void ShowProgress(Progress progress);
    void ShowDoubleTokensTime(TimeSpan remaining);

    Task<std::optional<BaseReward>> PlayGain(int gained, bool playSound);
    Task<> PresentTier();
    Sequence CreateCollectableToTopBannerSequence(int gained, bool playSound);
    Sequence CreateFillBarSequence(Progress target);

    Wiring _ui;
    Ref<RewardView> _currentRewardViewObject;
    Vector3 _initialScale;

    /// What the banner shows, which lags behind the record until a gain has played.
    Progress _shown;
    int _currentRewardTier = 0;
    bool _willAnimate = false;
    bool _animated = false;
    TimeLeftText::Countdown _countdown;
};

}
