#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_dev_menu.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "runtime/task.h"

namespace Tumbletile
{

class CarRaceController;
class CarRaceMachine;
class CarRaceRewardBanner;

namespace Ui
{
class Label;
}

/// The race track with its five lanes. The main and the ended panel each take it in when they open.
class CarRaceRaceTrack final : public Component
{
public:
    explicit CarRaceRaceTrack(Ref<CarRaceMachine> machine) : _machine(std::move(machine)) {}

    /// Moves it into the panel's place for it, with each car where it was last shown.
    void AttachTo(const Ref<SceneObject>& place);
    CarRaceMachine& Machine() const { return *_machine; }
    const Ref<CarRaceMachine>& GetMachine() const { return _machine; }

private:
    Ref<CarRaceMachine> _machine;
};

/// Offers a race, or below the unlock level says when the race unlocks.
class CarRaceViewActivator final : public ChallengeActivatorPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<Ui::Label> levelLabel;
        Ref<Ui::Label> levelLabelUnder;
        Ref<Ui::Label> startLabel;
    };

    explicit CarRaceViewActivator(Wiring wiring) : ChallengeActivatorPanel(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    void OnShow() override;
    void SetUp() override;
    void SetUpLocked();
    void ActiveCarRaceNextLevel(bool fromFooter);

private:
    CarRaceController& Controller() const;

    Wiring _ui;
};

/// The running race, and after a win the banner with the claim.
class CarRaceViewMain final : public ChallengeMainPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<Ui::Label> bannerLevelText;
        Ref<Ui::Label> descriptionText;
        Ref<CarRaceRaceTrack> raceTrack;
        Ref<SceneObject> trackPlace;
        Ref<CarRaceRewardBanner> banner;
    };

    explicit CarRaceViewMain(Wiring wiring) : ChallengeMainPanel(wiring.panel), _ui(std::move(wiring)) {}

    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraCallback) override;
    /// The race, after which the panel may be closed, however the race's animation ends.
    Task<> ActionAfterShow();
    const Ref<Ui::Button>& CloseButton() const { return _ui.panel.closeButton; }

private:
    CarRaceController& Controller() const;

    Wiring _ui;
};

/// A race that a rival won, or that the end of the week overtook: then the same tier again, or the week's end.
class CarRaceViewEnded final : public ChallengeEndedPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<Ui::Label> bannerLevelText;
        Ref<Ui::Label> timerText;
        Ref<Ui::Label> description;
        Ref<CarRaceRaceTrack> raceTrack;
        Ref<SceneObject> trackPlace;
        Ref<CarRaceRewardBanner> banner;
    };

    explicit CarRaceViewEnded(Wiring wiring) : ChallengeEndedPanel(wiring.panel), _ui(std::move(wiring)) {}

    void OnShow(Callback extraAction) override;
    void OnClose(bool instant, Callback extraAction, bool force) override;
    void SetupBoard();
    /// The race, after which the panel may be closed, however the race's animation ends.
    Task<> HandleShow();
    void SetRestart(bool restart) { _restart = restart; }

private:
    CarRaceController& Controller() const;

    Wiring _ui;
    bool _restart = false;
};

/// The car race's test menu: the streak, the tier, and a reset of the week.
class CarRaceDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> getABall;
        Ref<Ui::Button> minus1;
        Ref<Ui::Button> getMax;
        Ref<Ui::Button> go0;
        Ref<Ui::Button> tierPlus;
        Ref<Ui::Button> tierMinus;
        Ref<Ui::Button> makeCarsMove;
        Ref<Ui::Button> reset;
    };

    explicit CarRaceDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void OnCreate() override;
    void LoadData();

private:
    void SetStreak(int streak);
    void ChangeTier(int change);

    Wiring _ui;
};

}
