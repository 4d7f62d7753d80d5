/*
 * Builds the tester's menu for the home screen and turns its three buttons into calls on the
 * tournament controller. SetController must be called before a button is pressed, as the handlers
 * use the controller directly.
 */
#include "challenges/tournament/tournament_dev_menu.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/tournament/tournament_machine.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "scenes/home/home_screen_panel.h"

namespace Tumbletile
{

void TournamentDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    _ui.getABall->OnClick.Add(this, &TournamentDevMenu::GetABall);
    _ui.reset->OnClick.Add(this, &TournamentDevMenu::Reset);
    _ui.forceReload->OnClick.Add(this, [this] { _tournamentController->UpdateEntriesDevButton(); });
}

void TournamentDevMenu::GetABall()
{
    // Goes straight to the machine, past the connection and joining checks in CollectStars. The
    // next call refreshes the entries and the view.
    _tournamentController->Machine()->IncreaseTokenDev(1);
    _tournamentController->UpdateEntriesDevButton();
}

void TournamentDevMenu::Reset()
{
    // Panels close first, so none is left open over standings that the reset clears.
    _tournamentController->CloseAllPanels(false);
    _tournamentController->DevelopmentReset();
    CloseDevMenu();
}

Ref<TournamentDevMenu> BuildTournamentDevMenu(Ref<HomeScreenPanel> home)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(home, "TournamentDevMenu", "Tournament", {"Tournament", 2});
    const auto score = Plain::Section(menu.body, "Score");
    const auto standings = Plain::Section(menu.body, "Standings");
    return menu.root.Add<TournamentDevMenu>({
        .menu = menu.wiring,
        .getABall = Plain::Button(score, "GetABall", "+1 star"),
        .reset = Plain::Button(menu.body, "ResetTournament", "Reset the tournament", Tone::Danger),
        .forceReload = Plain::Button(standings, "ReloadStandings", "Reload the standings"),
    });
}

}
