/*
 * Declares the Android implementation of the leaderboard interface. Its state is a client that is
 * empty until Setup, a helper for Google Play Services and a flag with the last sign-in result.
 */
#pragma once

#include "platform/leaderboards/leaderboard_client.h"
#include "platform/leaderboards/leaderboard_controller_interface.h"

#include <optional>

namespace Tumbletile
{

/// Leaderboards through the Android plug-in. It must outlive its requests.
class AndroidLeaderboardController final : public ILeaderboardController
{
public:
    void Setup(TextAction onFailure, Action onSuccess) override;
    bool IsSignedIn() const override { return _isSignedIn; }
    void SignIn(TextAction onFailure, Action onSuccess) override;

    /// The plug-in reports no result, so neither callback is ever called.
    void SubmitScore(const std::string& leaderboardId, std::int64_t score, Action, Action) override;
    void ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope,
                               LeaderboardUserScope userScope, TextAction onFailure, Action onSuccess) override;
    // Takes the success callback first, unlike Setup and SignIn, which take the failure callback
    // first. Take care when copying a call from one to the other.
    void GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure) override;
    void GetPlayerId(TextAction onSuccess, TextAction onFailure) override;

private:
    const LeaderboardClient& Client() const;

    std::optional<LeaderboardClient> _leaderboardClient;
    GooglePlayServicesHelper _helper;
    // Changed only by the answers to SignIn. It keeps its old value while a new attempt is
    // pending, and Setup does not reset it.
    bool _isSignedIn = false;
};

}
