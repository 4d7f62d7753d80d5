#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/tournament/tournament_machine.h"
#include "runtime/task.h"
#include "scenes/rewards/reward_animation_properties.h"

#include <array>

namespace Tumbletile
{

class TournamentController;
class TournamentInternetController;
class TournamentNicknameController;

namespace Ui
{
class RectTransform;
}

/// Invites the player to the tournament. Closing it joins them as well.
class TournamentActivatorPanel final : public ChallengeActivatorPanel
{
public:
    explicit TournamentActivatorPanel(Parts parts)
        : ChallengeActivatorPanel(parts), _buttons{parts.closeButton, parts.continueButton}
    {
    }

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    void OnShow() override;
    void SetUp() override;
    void ActivateTournament();

private:
    std::array<Ref<Ui::Button>, 2> _buttons;
};

/// What the main and the ended panel show above and beside their leaderboard.
struct TournamentBoardParts
{
    TournamentBoard board;
    std::vector<Ref<SceneObject>> objectsToEnable = {};
    std::vector<Ref<SceneObject>> objectsToDisable = {};
    Ref<Ui::RectTransform> leaderboardContainer;
    float leaderboardContainerSize = 0;
};

/// The live leaderboard, behind the connection screen.
class TournamentViewMain final : public ChallengeMainPanel
{
public:
    struct Wiring
    {
        Parts panel;
        TournamentBoardParts board;
        Ref<TournamentInternetController> tournamentInternetController;
    };

    explicit TournamentViewMain(Wiring wiring) : ChallengeMainPanel(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    /// Neither uses its callback.
    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraOnCloseCallback) override;

    void SetUpMainView() const;
    const Ref<TournamentInternetController>& GetInternetController() const { return _ui.tournamentInternetController; }

private:
    Task<> ShowLeaderboard();

    Wiring _ui;
};

/// The final standings, and the claim of the player's prize.
class TournamentViewEndedPanel final : public ChallengeEndedPanel
{
public:
    struct Wiring
    {
        Parts panel;
        TournamentBoardParts board;
        Ref<SceneObject> leaderboard;
        Ref<Ui::Label> congratsText;
        Ref<Ui::Button> claimButton;
    };

    explicit TournamentViewEndedPanel(Wiring wiring) : ChallengeEndedPanel(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    void OnShow(Callback extraAction) override;

    void SetUpEndedView() const;
    void SetUpBoard();
    /// The claim. It grants the prize and clears the pending results in one step, before the chest plays.
    Task<> ShowGift();
    int PlayerRank() const { return _playerRank; }

    static AnimationOrigin CalculateRankGift(int rank);

private:
    TournamentController& Challenge() const;

    Wiring _ui;
    int _playerRank = 0;
};

}
