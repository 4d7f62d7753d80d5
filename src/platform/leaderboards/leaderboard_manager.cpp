/*
 * Owns the platform's leaderboard controller and passes every request on to it. The manager
 * implements the same interface as the controller, so the calls match one to one and the callbacks
 * are moved along. Only `Setup` adds something of its own: it notes that a set-up has succeeded.
 */
#include "platform/leaderboards/leaderboard_manager.h"

#include "platform/leaderboards/android_leaderboard_controller.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

LeaderboardManager& LeaderboardManager::Instance()
{
    // Built on the first call, which C++ guarantees happens once even if several threads arrive
    // together.
    static LeaderboardManager instance;
    return instance;
}

LeaderboardManager::LeaderboardManager() : _controller(std::make_unique<AndroidLeaderboardController>()) {}

std::string LeaderboardManager::ControllerName() const
{
    const ILeaderboardController& controller = *_controller;
    // On a reference to a polymorphic class `typeid` gives the type of the actual object, not of
    // the interface.
    return TypeName(typeid(controller));
}

void LeaderboardManager::Setup(TextAction onFailure, Action onSuccess)
{
    _controller->Setup(std::move(onFailure), [this, onSuccess] {
        // Set before the caller's action runs, so that action already sees `IsInitialized` as
        // true. A later failed set-up doesn't clear it.
        _isInitialized = true;
        Call(onSuccess);
    });
}

void LeaderboardManager::SignIn(TextAction onFailure, Action onSuccess)
{
    _controller->SignIn(std::move(onFailure), std::move(onSuccess));
}

void LeaderboardManager::SubmitScore(const std::string& leaderboardId, std::int64_t score, Action onFailure,
                                     Action onSuccess)
{
    _controller->SubmitScore(leaderboardId, score, std::move(onFailure), std::move(onSuccess));
}

void LeaderboardManager::ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope,
                                               LeaderboardUserScope userScope, TextAction onFailure, Action onSuccess)
{
    _controller->ShowNativeLeaderboard(leaderboardId, timeScope, userScope, std::move(onFailure), std::move(onSuccess));
}

void LeaderboardManager::GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure)
{
    _controller->GetPlayerDisplayName(std::move(onSuccess), std::move(onFailure));
}

void LeaderboardManager::GetPlayerId(TextAction onSuccess, TextAction onFailure)
{
    _controller->GetPlayerId(std::move(onSuccess), std::move(onFailure));
}

}
