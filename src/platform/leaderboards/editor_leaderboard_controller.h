/*
 * Declares the leaderboard controller that talks to the games service directly and remembers in
 * one flag whether the player is signed in.
 */
#pragma once

#include "platform/leaderboards/leaderboard_controller_interface.h"

namespace Tumbletile
{

/// Leaderboards for runs without the Android plug-in, which need no set-up. It must outlive its requests.
class EditorLeaderboardController final : public ILeaderboardController
{
public:
    // Calls neither action, so don't wait for an answer before signing in.
    void Setup(TextAction, Action) override {}
    bool IsSignedIn() const override { return _isAuthenticated; }
    void SignIn(TextAction onFailure, Action onSuccess) override;
    void SubmitScore(const std::string& leaderboardId, std::int64_t score, Action onFailure, Action onSuccess) override;
    void ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope, LeaderboardUserScope, TextAction,
                               Action) override;
    void GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure) override;
    void GetPlayerId(TextAction onSuccess, TextAction onFailure) override;

private:
    bool CheckAuthenticated(const TextAction& onFailure) const;

    // Changed by the answers to `SignIn`. It isn't stored, so each new controller starts signed
    // out.
    bool _isAuthenticated = false;
};

}
