/*
 * Shows a finished level's results and lets the challenges' buttons take part in the opening. The
 * wiring supplies the scene objects, Show starts the sequence, and the public handlers react to
 * coins, streak, clock and level changes. The private tasks are the stages of the opening, and the
 * lists below hold the parts that each stage plays.
 */
#pragma once

#include "scenes/results/a_results_panel.h"
#include "scenes/rewards/reward_flights.h"

namespace Tumbletile
{

class DateTime;
class IHomeAsynchronousAnimation;
class IHomeAutoRewardAnimation;
class IHomeSynchronousAnimation;
class IPanelStateListener;
class IResultsAppearAnimation;
class PlayButtonWithStreakCrown;
class ResultsLimitedTimeRewardView;
class StarsScreenAnimator;
class UnlimitedPreGameBoosterInfoPanel;
class WeeklyChallengeHomeButton;
class WinningStreakTopBannerPopup;
class WisdomProgressIndicator;

/// The results: first the stars, and then the challenges' progress, rewards and popups, and the next level's button.
class ResultsPanelWithChallenges final : public AResultsPanel
{
public:
    struct Wiring
    {
        // Also handed to the base class, which reads it before the rest is moved into _ui.
        Parts results;
        Ref<Ui::Label> titleText;
        Ref<Ui::Button> coinsButton;
        Ref<Ui::Label> coinsText;
        Ref<Ui::Button> debugRunAppearingSequence;

        Ref<StarsScreenAnimator> starsScreenAnimator;
        Ref<WinningStreakTopBannerPopup> winningStreakTopBannerPopup;
        Ref<WisdomProgressIndicator> wisdomProgressIndicator;
        Ref<PlayButtonWithStreakCrown> playButton;
        RewardFlights flights;

        Ref<Ui::Image> backgroundRawImage;
        Ref<Ui::CanvasGroup> resultsScreenCanvasGroup;
        Ref<SceneObject> chestContainer;
        Ref<SceneObject> weeklyContainer;

        Ref<ResultsLimitedTimeRewardView> unlimitedStreakRewardView;
        Ref<ResultsLimitedTimeRewardView> unlimitedBooster1RewardView;
        Ref<ResultsLimitedTimeRewardView> unlimitedBooster2RewardView;
        Ref<UnlimitedPreGameBoosterInfoPanel> unlimitedPreGameBoosterInfoPanel;
    };

    // Bases are built before members, so wiring.results is still intact when the base reads it.
    // Moving it there instead would leave _ui.results in a moved-from state.
    explicit ResultsPanelWithChallenges(Wiring wiring) : AResultsPanel(wiring.results), _ui(std::move(wiring)) {}

    // The callback runs only on the way home, not when the player goes on to a level.
    void Show(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Callback onResultsPanelClose) override;
    // May be called during the opening or later; the play button is given back only in the second
    // case.
    Task<> OnReceiveRewardAnimation(RewardList rewards) override;

    void OnCoinsChanged(int value);
    void OnUnlimitedStreakChanged(bool active);

    // The date is not used: the change merely gives waiting popups a chance while the panel is
    // open and idle.
    void OnDayChange(const DateTime&) { ShowPopupsIfIdle(); }
    void OnHourChange(const DateTime&) { ShowPopupsIfIdle(); }
    void OnLevelOpening();
    /// Closes without going home: the level has been left otherwise.
    void OnNewGame() override { OnLevelOpening(); }

    void ReturnToHome(Callback callback);
    void DisablePanel(Callback callback, bool fromExternalEvent);
    Task<> DebugRunAppearSequence();

    void OnCreate() override;

private:
    Ref<SceneObject> ParentFor(ChallengeResultsButtonPlacement placement) const override;
    void RegisterButton(const Ref<Component>& button, ChallengeResultsButtonPlacement placement) override;
    Task<> AfterShowPanel() override;

    void SetupButtons();
    void SetupWisdomIndicator();
    void SetupBoosterBadges();
    void SetupAnimatorsBeforeAppear();
    void SetupLimitedTimeRewards();
    void SetButtonsInteractable(bool interactable);
    void RefreshCoins();
    void ShowPopupsIfIdle();

    Task<> DispatchAfterShowPanel();
    Task<> ShowProgressAndPopups();
    Task<> AppearAnimations();
    Task<> AsynchronousAnimations();
    Task<> SynchronousAnimations();
    Task<> AutoRewardAnimations();

    Wiring _ui;
    // Entries are only ever added, so a button registered once takes part in each later opening,
    // and registering it twice would play it twice.
    std::vector<Ref<IHomeSynchronousAnimation>> _synchronousAnimButtonsHome;
    std::vector<Ref<IHomeAsynchronousAnimation>> _asynchronousAnimButtonsHome;
    std::vector<Ref<IHomeAutoRewardAnimation>> _autoRewardAnimations;
    std::vector<Ref<IPanelStateListener>> _panelStateListeners;
    // Sorted in place by priority at each opening, so its order after the first one is no longer
    // that of registration.
    std::vector<Ref<IResultsAppearAnimation>> _appearAnimations;
    // Held apart from the lists because its animation can return a reward, which then has to be
    // flown. Set by the latest button registered with the weekly placement.
    Ref<WeeklyChallengeHomeButton> _weeklyChallengeHomeBanner;

    /// From `Show` to the end of the opening sequence.
    bool _isOpening = false;
};

Ref<ResultsPanelWithChallenges> BuildResultsPanel(Ui::Node parent);

}
