/*
 * Sends leaderboard requests straight to the device's games service and passes its answers back
 * through the main thread. Signing in sets the flag that the score and player requests test first,
 * so `SignIn` has to succeed before those reach the service. A request refused by that test fails
 * at once, inside the caller's own call.
 */
#include "platform/leaderboards/editor_leaderboard_controller.h"

#include "device/leaderboards/games_service.h"
#include "device/network.h"
#include "foundation/logging/debug.h"
#include "foundation/threading/action_extensions.h"
#include "platform/native/native.h"

namespace Tumbletile
{

using Device::GamesService;

namespace
{

// Joins two actions into the one answer that the service takes. The lambda copies both, because
// the locals handed in by `SignIn` are gone once it returns.
GamesService::Answer OnMainThread(ILeaderboardController::TextAction onSuccess,
                                  ILeaderboardController::TextAction onFailure)
{
    return
        [=](bool succeeded, const std::string& text) { InvokeOnMainThread(succeeded ? onSuccess : onFailure, text); };
}

}

void EditorLeaderboardController::SignIn(TextAction onFailure, Action onSuccess)
{
    // The flag is set before the caller's action runs, so a player request made from inside that
    // action already passes `CheckAuthenticated`.
    const auto succeeded = [this, onSuccess](const std::string&) {
        _isAuthenticated = true;
        Debug::Log("Leaderboard authentication succeeded!");
        Call(onSuccess);
    };
    // A failed attempt also cancels an earlier successful one.
    const auto failed = [this, onFailure](const std::string& reason) {
        _isAuthenticated = false;
        Debug::Log("Leaderboard authentication failed, reason: " + reason);
        Call(onFailure, reason);
    };
    GamesService::Get().SignIn(OnMainThread(succeeded, failed));
}

void EditorLeaderboardController::SubmitScore(const std::string& leaderboardId, std::int64_t score, Action onFailure,
                                              Action onSuccess)
{
    if (!_isAuthenticated || !Native::IsNetworkAvailable())
    {
        Debug::Log(Format("Score {0} was not added to Leaderboard {1}", score, leaderboardId));
        return Call(onFailure);
    }
    // No answer is asked for here, so `onSuccess` tells the caller that the score was handed over.
    GamesService::Get().SubmitScore(leaderboardId, score);
    Debug::Log(Format("Score {0} successfully added to Leaderboard {1}", score, leaderboardId));
    Call(onSuccess);
}

void EditorLeaderboardController::ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope,
                                                        LeaderboardUserScope, TextAction, Action)
{
    GamesService::Get().ShowLeaderboard(leaderboardId, Device::LeaderboardTimespan::AllTime,
                                        Device::LeaderboardCollection::Public, OnMainThread({}, {}));
}

void EditorLeaderboardController::GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure)
{
    if (CheckAuthenticated(onFailure))
        GamesService::Get().GetPlayerDisplayName(OnMainThread(onSuccess, onFailure));
}

void EditorLeaderboardController::GetPlayerId(TextAction onSuccess, TextAction onFailure)
{
    if (CheckAuthenticated(onFailure))
        GamesService::Get().GetPlayerId(OnMainThread(onSuccess, onFailure));
}

bool EditorLeaderboardController::CheckAuthenticated(const TextAction& onFailure) const
{
    // The refusal is reported here, so a caller that gets false just stops and must not run
    // `onFailure` again.
    if (!_isAuthenticated)
        Call(onFailure, "User not authenticated.");
    return _isAuthenticated;
}

}
