#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_dev_menu.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/core/time_left_text.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/task.h"
#include "ui_toolkit/panels/panel_with_background.h"
#include "ui_toolkit/pool/pooled_template.h"

#include <optional>
#include <string>

namespace Tumbletile
{

class RiverAdventureBot;
class RiverAdventureController;
class RiverAdventureMachine;
class RiverAdventureScroll;

namespace Ui
{
class CanvasGroup;
class Label;
}

/// The river and its counters. The main and the ended panel each take it in when they open, and play their steps on
/// it.
class RiverAdventureBoard final : public Component
{
public:
    explicit RiverAdventureBoard(Ref<RiverAdventureMachine> machine) : _machine(std::move(machine)) {}

    /// Moves it into the panel's place. What an earlier showing still plays on it stops.
    void AttachTo(const Ref<SceneObject>& place);
    /// Keeps the routine that plays on the board for the panel that shows it now.
    void Play(Routine routine) { _playing = std::move(routine); }
    RiverAdventureMachine& Machine() const { return *_machine; }

private:
    Ref<RiverAdventureMachine> _machine;
    Routine _playing;
};

/// Offers a race, or below the unlock level says when the river unlocks.
class RiverAdventureViewActivator final : public ChallengeActivatorPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<Ui::Label> startLabel;
        Ref<Ui::Label> levelLabelUnder;
    };

    explicit RiverAdventureViewActivator(Wiring wiring) : ChallengeActivatorPanel(wiring.panel), _ui(std::move(wiring))
    {
    }

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    void OnShow() override;
    void SetUp() override;
    void SetUpLocked();
    void ActivateRiverAdventure(bool fromFooter);

private:
    RiverAdventureController& Controller() const;

    Wiring _ui;
};

/// The running race: the river with the step just won.
class RiverAdventureViewMain final : public ChallengeMainPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<RiverAdventureBoard> board;
        Ref<SceneObject> boardPlace;
        Ref<Ui::Button> infoButton;
        Ref<Ui::Label> descriptionText;
    };

    explicit RiverAdventureViewMain(Wiring wiring) : ChallengeMainPanel(wiring.panel), _ui(std::move(wiring)) {}

    void OnCreate() override;
    void OnShow(Callback extraCallback) override;
    void ShowGenericText() { _genericText = true; }
    Task<> ActionAfterShow(int lastVisitedIndex);

private:
    RiverAdventureController& Controller() const;

    Wiring _ui;
    bool _genericText = false;
};

/// A race that was lost or ran out of time: the player's token falls, and a tap anywhere closes it.
class RiverAdventureViewEnded final : public ChallengeEndedPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<RiverAdventureBoard> board;
        Ref<SceneObject> boardPlace;
        Ref<Ui::Label> timerText;
        Ref<Ui::Label> lossDescriptionText;
        Ref<Ui::Button> wholeScreenEnded;
    };

    explicit RiverAdventureViewEnded(Wiring wiring) : ChallengeEndedPanel(wiring.panel), _ui(std::move(wiring)) {}

    void OnCreate() override;
    void OnShow(Callback extraAction) override;
    void OnClose(bool instant, Callback extraActionOnClose, bool force) override;
    /// True for a race that ran out of time: only the player's token goes.
    void SetNoMovement(bool kickPlayerOnly) { _noMovementJustKickPlayer = kickPlayerOnly; }
    Task<> ActionAfterShow(int lastVisitStage, bool maybeWon);

private:
    RiverAdventureController& Controller() const;
    /// Stores and reports the end of the race that this opening shows, if it has not been yet.
    void EndRace();

    Wiring _ui;
    bool _noMovementJustKickPlayer = false;
    /// Set by an opening until it has ended the race.
    std::optional<std::string> _endReason;
};

/// The rules, which open by themselves the first time the river is shown.
class RiverAdventureViewInfo final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> closeButton;
        std::vector<Ref<Ui::CanvasGroup>> listOfItems;
    };

    explicit RiverAdventureViewInfo(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise();
    /// Animated, the lines fade in one after the other.
    void OnShow(bool animated);

private:
    Task<> FadeItemsIn();

    Wiring _ui;
};

/// Says how long until the next race may start.
class RiverAdventureViewRetry final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Label> timerText;
    };

    explicit RiverAdventureViewRetry(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise();
    void OnShow();
    void OnFixedUpdate() override;
    std::string TimeUntil() const;

private:
    Wiring _ui;
    TimeLeftText::Countdown _countdown;
    AdVisibilityBan _riverAdventureViewRetryBan{"River Adventure View Retry"};
};

/// The choice at islands 7 and 14: go on, or leave on the boat with the prize.
class RiverAdventureViewCheckpoint final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Label> timerText;
        Ref<Ui::Button> stayButton;
        Ref<Ui::Button> quitButton;
        Ref<SceneObject> rewardsHolder;
    };

    explicit RiverAdventureViewCheckpoint(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise();
    void OnFixedUpdate() override;
    /// Replaces the choice that an earlier showing waited for.
    void ShowAndApplyAction(std::function<void(bool)> decision, const RewardList& rewards);
    void Close(bool decision);
    void ClearRewards();

private:
    Wiring _ui;
    std::function<void(bool)> _decisionAction;
};

/// The prize of island 21: 1000 coins shared among the finishers.
class RiverAdventureViewWinner final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Label> coinsText;
        Ref<Ui::Label> shareAmountText;
        Ref<SceneObject> tokenHolder;
        Ref<RiverAdventureBot> playerToken;
        PooledTemplate<RiverAdventureBot> playerTokenTemplate;
        /// Coins first: the share goes into its first content.
        BaseReward coinsReward;
    };

    static constexpr int Prize = 1000;

    explicit RiverAdventureViewWinner(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise();
    /// Pays the share and opens; the tokens are the finishers, the player's first.
    Task<> ShowAndReward(std::vector<Ref<RiverAdventureBot>> tokens);
    void ClearBots();
    /// Each finisher's share of the prize.
    static int ShareOf(int finishers);

private:
    Task<> Claim();

    Wiring _ui;
    std::vector<Ref<RiverAdventureBot>> _spawnedBots;
};

/// The river's test menu: a point with or without the journey, the ended panel, and a reset of the week.
class RiverAdventureDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> getABall;
        Ref<Ui::Button> forwardNoAnimation;
        Ref<Ui::Button> minus1;
        Ref<Ui::Button> reset;
    };

    explicit RiverAdventureDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void OnCreate() override;

private:
    Wiring _ui;
};

}
