/*
 * Declares the single object through which the game reaches the leaderboards. It is itself a
 * leaderboard controller and wraps the one that does the work.
 */
#pragma once

#include "platform/leaderboards/leaderboard_controller_interface.h"

#include <memory>

namespace Tumbletile
{

/// The game's one way to the platform's leaderboards.
class LeaderboardManager final : public ILeaderboardController
{
public:
    static LeaderboardManager& Instance();

    /// A set-up has succeeded.
    bool IsInitialized() const { return _isInitialized; }
    /// The class that talks to the platform, for the debug menu.
    std::string ControllerName() const;

    // The empty defaults belong to this class and not to the interface, so a call through
    // `ILeaderboardController` must still pass both actions.
    void Setup(TextAction onFailure = {}, Action onSuccess = {}) override;
    bool IsSignedIn() const override { return _controller->IsSignedIn(); }
    void SignIn(TextAction onFailure = {}, Action onSuccess = {}) override;
    void SubmitScore(const std::string& leaderboardId, std::int64_t score, Action onFailure = {},
                     Action onSuccess = {}) override;
    void ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope,
                               LeaderboardUserScope userScope, TextAction onFailure = {},
                               Action onSuccess = {}) override;
    void GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure = {}) override;
    void GetPlayerId(TextAction onSuccess, TextAction onFailure = {}) override;

private:
    // Private, so that `Instance` is the one way to get a manager.
    LeaderboardManager();

    // Filled by the constructor and not replaced afterwards, so the forwarding methods use it
    // without a null test.
    std::unique_ptr<ILeaderboardController> _controller;
    bool _isInitialized = false;
};

}
