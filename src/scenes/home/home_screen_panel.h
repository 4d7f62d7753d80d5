#pragma once

#include "engine/scene/template.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/task.h"
#include "scenes/home/challenge_home_button_placement.h"
#include "scenes/rewards/reward_flights.h"
#include "ui_toolkit/panels/panel_with_background.h"

#include <vector>

namespace Tumbletile
{

class APlayButton;
class ButtonScreenManager;
class DateTime;
class FooterController;
class HomeProgressIndicator;
class IHomeAutoRewardAnimation;
class IHomeSynchronousAnimation;
class IPanelStateListener;
class ILevelTheme;
class TopHudPanel;
class WeeklyChallengeHomeButton;

namespace Ui
{
class AspectFitter;
}

/// The home screen, whose play button opens the next level. Each time it has opened, it plays what the challenges have
/// to show and then the waiting popups. The view hub owns it.
class HomeScreenPanel final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<ButtonScreenManager> homeButtonScreenManager;
        Ref<Ui::Image> themedBackground;
        Ref<Ui::AspectFitter> themedBackgroundAspectRatioFitter;
        RewardFlights flights;
        Ref<TopHudPanel> topHudPanel;
        Ref<FooterController> footerController;
    };

    explicit HomeScreenPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    /// Once, before the challenges add their buttons. The panel first opens when the progression has been loaded.
    void Initialize();

    void EnablePanel();
    void UpdateViewsWithLevelInformation();
    void UpdateTopHudCoinsAndLives();
    void OnClickMoreLivesPopup();

    Task<> TryDispatchFirst();

    /// Plays the challenges' animations, rewards and popups with the input off. Does nothing while it is under way.
    Task<> DispatchAfterShowPanel();

    /// Flies the goods to the coin counter and the play button. It grants nothing.
    Task<> OnReceiveRewardAnimation(RewardList rewardsEarned, bool handleInput);

    void OnLevelOpening();
    /// When it is idle, the opening sequence plays again as soon as nothing the player opened lies over it.
    void OnDayChange(const DateTime&) { DispatchIfIdle(); }
    void OnHourChange(const DateTime&) { DispatchIfIdle(); }

    /// The button takes part in the opening sequence through the interfaces of home_animations.h.
    template <class T>
    Ref<T> AddButtonToHome(const Template<T>& buttonTemplate, ChallengeHomeButtonPlacement placement)
    {
        const Ref<T> button = Instantiate(buttonTemplate, ParentFor(placement));
        RegisterButton(button, placement);
        return button;
    }

    const Ref<APlayButton>& HomePlayButton() const { return _homePlayButton; }
    const Ref<ButtonScreenManager>& HomeButtonScreenManager() const { return _ui.homeButtonScreenManager; }

    /// It is open, and its opening sequence is over.
    bool IsIdle() const { return _panelIsEnabled && IsOpen() && !_dispatchStarted; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> ParentFor(ChallengeHomeButtonPlacement placement) const;
    void RegisterButton(const Ref<Component>& button, ChallengeHomeButtonPlacement placement);
    void ShowTheme(const Ref<ILevelTheme>& theme) const;
    void SetInputEnabled(bool enabled) const;
    void DispatchIfIdle();
    void DispatchOwedWhenUncovered();
    Task<> PlayAfterShowSteps();
    Task<> PlayWeeklyAnimation();
    Task<> PlaySynchronousAnimations();

    Wiring _ui;
    Ref<APlayButton> _homePlayButton;
    Ref<HomeProgressIndicator> _homeProgressIndicator;
    Ref<WeeklyChallengeHomeButton> _weeklyChallengeHomeBanner;
    std::vector<Ref<IHomeSynchronousAnimation>> _concurrentAnimButtonsHome;
    std::vector<Ref<IHomeAutoRewardAnimation>> _autoRewardAnimations;
    std::vector<Ref<IPanelStateListener>> _panelStateListeners;
    bool _dispatchStarted = false;
    /// A day or hour changed while the panel was idle, and its sequence has not started yet.
    bool _dispatchOwed = false;
    bool _panelIsEnabled = false;
    bool _levelHasOpened = false;
};

}
