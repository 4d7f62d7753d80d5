#pragma once

#include "challenges/core/challenge_dev_menu.h"

namespace Tumbletile
{

class HomeScreenPanel;
class TournamentController;

/// Lets a tester add a star to the player's score, reload the standings and reset the tournament.
class TournamentDevMenu final : public ChallengeDevMenu
{
public:
    struct Wiring
    {
        ChallengeDevMenu::Wiring menu;
        Ref<Ui::Button> getABall;
        Ref<Ui::Button> reset;
        Ref<Ui::Button> forceReload;
    };

    explicit TournamentDevMenu(Wiring wiring) : ChallengeDevMenu(wiring.menu), _ui(std::move(wiring)) {}

    void SetController(Ref<TournamentController> controller) { _tournamentController = std::move(controller); }

    void OnCreate() override;

private:
    void GetABall();
    void Reset();

    Wiring _ui;
    Ref<TournamentController> _tournamentController;
};

/// On the home screen.
Ref<TournamentDevMenu> BuildTournamentDevMenu(Ref<HomeScreenPanel> home);

}
