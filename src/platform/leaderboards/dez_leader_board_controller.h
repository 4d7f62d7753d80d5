#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "platform/leaderboards/leaderboard_controller_interface.h"

namespace Tumbletile
{

/// Totals the stars that the player has won and submits them to the platform's leaderboard. It also keeps the name
/// under which the player appears among rivals. The home scene has one.
class DEZLeaderBoardController final : public SingletonBehaviourWithGet<DEZLeaderBoardController>
{
public:
    static constexpr std::string_view TrackedStarsKey = "TrackedStars";
    static constexpr std::string_view PLAYER_LEADERBOARD_KEY = "playerLeaderBoardName";
    static constexpr std::string_view PLAYER_LEADERBOARD_KEY_FAKE = "playerLeaderBoardNameFake";

    static int TrackedStars();
    static void SetTrackedStars(int stars);

    /// A test device has a board of its own.
    static std::string LeaderBoardId();

    /// Stars that cannot be submitted now go with a later total.
    void IncreaseStarsAndAddThemToLeaderBoard(int stars);
    void ShowLeaderBoard(LeaderboardTimeScope timeScope, LeaderboardUserScope scope);

    std::string GetPlayerName() const;

    /// Made up at the first call, and then kept.
    std::string GetFakePlayerId() const;
    void SetPlayerName(const std::string& name);

    /// The name of the moment; the platform's answer is stored when it comes.
    std::string GetNameFromLeaderboard();

    void OnCreate() override;
    void OnStart() override;
};

}
