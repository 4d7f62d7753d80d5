/*
 * Connects the tournament's three panels to its controller, machine and record. The main and the
 * ended panel follow the same path: point the machine at their own board, have it load the
 * standings, then let it build the rows. The ended panel also keeps the player's rank from that
 * load, and the claim later uses it for the prize, the analytics and the choice of chest.
 */
#include "challenges/tournament/tournament_panels.h"

#include "analytics/api/challenge_events.h"
#include "analytics/api/dez_analytics_controller.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/tournament/tournament_data_manager.h"
#include "challenges/tournament/tournament_internet_controller.h"
#include "challenges/tournament/tournament_nickname_controller.h"
#include "challenges/tournament/tournament_properties.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kit/labels.h"
#include "metagame/hub/data_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/localization/localization_controller.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

// Disables before it enables, so an object in both lists ends up active. Only the container's
// height is replaced; its width stays as laid out.
void SetUpBoardView(const TournamentBoardParts& parts)
{
    for (const auto& object : parts.objectsToDisable)
        object->SetActive(false);
    for (const auto& object : parts.objectsToEnable)
        object->SetActive(true);
    const Vector2 size = parts.leaderboardContainer->SizeDelta();
    parts.leaderboardContainer->SetSizeDelta({size.x, parts.leaderboardContainerSize});
}

TournamentController& ControllerOf(const Ref<BaseChallengeController>& controller)
{
    return *controller.As<TournamentController>();
}

}

// The invitation.

void TournamentActivatorPanel::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeActivatorPanel::Initialise(std::move(baseChallenge));
    // Both the close and the continue button join the tournament. Either may be null and is then
    // skipped.
    for (const auto& button : _buttons)
    {
        if (button)
            button->OnClick.Add(this, &TournamentActivatorPanel::ActivateTournament);
    }
}

void TournamentActivatorPanel::OnShow()
{
    SetUp();
    ChallengeActivatorPanel::OnShow();
}

void TournamentActivatorPanel::SetUp()
{
    // Both calls need _challengeController, so Initialise has to come before the first showing.
    _challengeController->GetDataManager()->SetFirstTimeShowing(false);
    _challengeController->EnableButtonsOnScreen(false);
}

void TournamentActivatorPanel::ActivateTournament()
{
    ControllerOf(_challengeController).ActivateTournament();
}

// The live leaderboard.

void TournamentViewMain::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeMainPanel::Initialise(std::move(baseChallenge));
    _ui.tournamentInternetController->SetRecord(_challengeController->GetDataManager().As<TournamentDataManager>());
}

void TournamentViewMain::OnShow(Callback)
{
    // A second call while the panel is open would rebuild the rows and start another opening
    // routine.
    if (IsShowing())
        return;
    SetUpMainView();
    TournamentController& challenge = ControllerOf(_challengeController);
    challenge.Record().SetForceOpenTournament(false);
    // The order matters: UpdateView draws the last standings on the last board set, so without
    // these two calls it could fill the ended panel's board or show old places.
    challenge.Machine()->SetBoard(_ui.board.board);
    challenge.Machine()->UpdateSavedEntries();
    challenge.Machine()->UpdateView();
    ChallengeMainPanel::OnShow({});
    // The wait belongs to this opening: one closed during it neither shows the leaderboard over a later opening's
    // screen nor asks for a name there.
    StartOpeningRoutine(ShowLeaderboard());
}

Task<> TournamentViewMain::ShowLeaderboard()
{
    co_await _ui.tournamentInternetController->ShowCorrectScreen();
    // The first time ever, the player is asked for a name once the leaderboard shows.
    ControllerOf(_challengeController).Machine()->NicknameController()->TryShow();
}

void TournamentViewMain::OnClose(bool instant, Callback)
{
    // The connection screen is told through the base panel's close callback, not directly from
    // here.
    ChallengeMainPanel::OnClose(instant, [this] { _ui.tournamentInternetController->Closed(); });
}

void TournamentViewMain::SetUpMainView() const
{
    SetUpBoardView(_ui.board);
}

// The results.

void TournamentViewEndedPanel::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeEndedPanel::Initialise(std::move(baseChallenge));
    // The claim is a coroutine that waits for the chest, so the click only starts it.
    _ui.claimButton->OnClick.Add(this, [this] { StartRoutine(ShowGift()); });
}

TournamentController& TournamentViewEndedPanel::Challenge() const
{
    return ControllerOf(_challengeController);
}

void TournamentViewEndedPanel::OnShow(Callback)
{
    SetUpEndedView();
    // Loads the final standings and the player's rank, so it has to come before the rows are
    // built.
    SetUpBoard();
    Challenge().Machine()->UpdateView();
    ChallengeEndedPanel::OnShow({});
    _ui.leaderboard->SetActive(true);
    Challenge().DisableButtonsOnScreen();
    // ShowGift turns the button off and does not turn it on again, so each showing has to.
    _ui.claimButton->SetInteractable(true);
}

void TournamentViewEndedPanel::SetUpEndedView() const
{
    SetUpBoardView(_ui.board);
}

void TournamentViewEndedPanel::SetUpBoard()
{
    TournamentMachine& machine = *Challenge().Machine();
    machine.SetBoard(_ui.board.board);
    // Uses the stored start and end of the tournament, so the places shown are those at its close,
    // not those of the present moment.
    machine.LoadOldData();
    const auto& standings = machine.SortedEntries();
    const auto player = std::ranges::find_if(standings, &Bot::isPlayer);
    // If no row is marked as the player's, the last place is taken: 50 rows give rank 49, which
    // the text shows as 50.
    _playerRank = player == standings.end() ? static_cast<int>(standings.size()) - 1 : player->rank;
    Kit::SetText(_ui.congratsText,
                 Localized("dez_ch_tournament_main_rank_number", "You reached rank {0}. Congratulations!")
                     .With(_playerRank + 1));
}

// Takes a rank from 0. The first three have a chest each, ranks 3 to 9 (places 4 to 10) share the
// fourth, and rank 10 onwards gets the fifth.
AnimationOrigin TournamentViewEndedPanel::CalculateRankGift(int rank)
{
    switch (rank)
    {
    case 0:
        return AnimationOrigin::TOURNAMENT_T1;
    case 1:
        return AnimationOrigin::TOURNAMENT_T2;
    case 2:
        return AnimationOrigin::TOURNAMENT_T3;
    default:
        return rank < 10 ? AnimationOrigin::TOURNAMENT_T4 : AnimationOrigin::TOURNAMENT_T5;
    }
}

Task<> TournamentViewEndedPanel::ShowGift()
{
    using namespace AnalyticStrings;
    // Turned off before the first wait, so a second tap cannot start another claim and grant the
    // prize twice.
    _ui.claimButton->SetInteractable(false);
    const auto properties = _challengeController->GetProperties().As<TournamentProperties>();
    if (!properties)
        throw Exception("Tournament Properties is null");
    // Copied to a local, so prize, analytics and chest all work from the same rank.
    const int rank = _playerRank;
    const RewardList prizes = MiniGameRewardCalculator::CalculateTournamentReward(rank, properties->tournamentRewards);

    // The key is written with the first tokens that IncreaseToken adds. Without it no start was
    // reported, so no end is sent either.
    if (Prefs::HasKey(TOURNAMENT_STATE))
    {
        // Read before DevelopmentReset below, and captured by value so that the event does not
        // depend on the record afterwards.
        const std::string tokens = ToText(Challenge().Record().GetTokensHeld());
        DEZAnalyticsController::SendEvent(
            [periodId = Prefs::GetString(TOURNAMENT_STATE), place = ToText(rank + 1), tokens] {
                Analytics::SendChallengeEndEvent({periodId, "1", TOURNAMENT_NAME, TOURNAMENT_STATE, tokens},
                                                 {place, tokens, EXPIRED});
                Analytics::SetChallengeState(TOURNAMENT_STATE, NOT_VISIBLE);
            });
    }
    // The prize and the end of the results are stored in one frame, so a game that is closed during the chest has
    // either both or neither.
    DataManager::Get()->UpdateUserInventoryFromRewards(prizes, false);
    Challenge().DevelopmentReset();

    // The prizes are already in the inventory at this point; the chest only presents them.
    const RewardList received =
        co_await DuriRadiDurozavView::Get()->ShowChestAnimation(CalculateRankGift(rank), prizes, false, nullptr);
    _challengeController->CacheReceivedRewards(received);
    OnClose(false, {}, false);
    // Runs after the chest and the closing call, so the dates are not refreshed while the results
    // are still being claimed.
    Challenge().ForceUpdateDates();
}

}
