/*
 * Carries out leaderboard requests through the Android client and reports the outcome to the
 * caller's callbacks. Setup has to come first, since it creates the client that the other requests
 * obtain through Client(). Setup, sign-in and showing a board wrap the callbacks to add logging,
 * and sign-in also records its outcome; the player queries hand theirs straight to the client.
 */
#include "platform/leaderboards/android_leaderboard_controller.h"

#include "foundation/logging/debug.h"

#include <array>

namespace Tumbletile
{

namespace
{

using Device::LeaderboardCollection;
using Device::LeaderboardTimespan;

// Indexed by the numeric value of LeaderboardTimeScope, so the order here must match that enum. A
// value past the end makes at() throw.
constexpr std::array TimeScopeMap = {LeaderboardTimespan::Daily, LeaderboardTimespan::Weekly,
                                     LeaderboardTimespan::AllTime};
// Indexed in the same way by LeaderboardUserScope.
constexpr std::array UserScopeMap = {LeaderboardCollection::Friends, LeaderboardCollection::Public};

}

void AndroidLeaderboardController::Setup(TextAction onFailure, Action onSuccess)
{
    // Created before the availability check, so Client() works after Setup even when Google Play
    // Services are unavailable or the fix fails.
    _leaderboardClient = LeaderboardClient();
    _helper = GooglePlayServicesHelper();
    if (GooglePlayServicesHelper::AreGooglePlayServicesAvailable())
    {
        Debug::Log("GooglePlayServices are available. No fixing required.");
        return Call(onSuccess);
    }

    Debug::Log("GooglePlayServices not available on current device. Will try to fix.");
    // The callbacks are captured by copy, because the fix may finish after Setup has returned and
    // its parameters are gone.
    const auto fixed = [onSuccess](const std::string&) {
        Debug::Log("Fixed Google Play Services");
        Call(onSuccess);
    };
    const auto failed = [onFailure](const std::string& error) {
        Debug::LogWarning("Failed to fix Google Play Services: " + error);
        Call(onFailure, error);
    };
    _helper.FixGooglePlayServicesAvailability({fixed, failed});
}

void AndroidLeaderboardController::SignIn(TextAction onFailure, Action onSuccess)
{
    const auto signedIn = [this, onSuccess](const std::string&) {
        Debug::Log("Successfully signed into Google Play Services.");
        // Recorded before the caller is told, so that a callback asking IsSignedIn gets the new
        // state. The failure path keeps the same order.
        _isSignedIn = true;
        Call(onSuccess);
    };
    const auto failed = [this, onFailure](const std::string& error) {
        Debug::LogWarning("Failure signing into Google Play Services: " + error);
        _isSignedIn = false;
        Call(onFailure, error);
    };
    Client().SignIn({signedIn, failed});
}

void AndroidLeaderboardController::SubmitScore(const std::string& leaderboardId, std::int64_t score, Action, Action)
{
    Client().SubmitScore(leaderboardId, score);
}

void AndroidLeaderboardController::ShowNativeLeaderboard(const std::string& leaderboardId,
                                                         LeaderboardTimeScope timeScope, LeaderboardUserScope userScope,
                                                         TextAction onFailure, Action onSuccess)
{
    // Copies the id, both scopes and the callback, so nothing here depends on the caller's
    // arguments still existing when the answer comes.
    const auto shown = [=](const std::string&) {
        Debug::Log(Format("Leaderboard id: {0} ({1}, {2}) shown.", leaderboardId, timeScope, userScope));
        Call(onSuccess);
    };
    const auto notShown = [=](const std::string& error) {
        Debug::LogWarning(
            Format("Leaderboard id: {0} ({1}, {2}) not shown: {3}", leaderboardId, timeScope, userScope, error));
        Call(onFailure, error);
    };
    Client().ShowLeaderboard(leaderboardId, TimeScopeMap.at(static_cast<std::size_t>(timeScope)),
                             UserScopeMap.at(static_cast<std::size_t>(userScope)), {shown, notShown});
}

void AndroidLeaderboardController::GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure)
{
    Client().GetPlayerDisplayName({std::move(onSuccess), std::move(onFailure)});
}

void AndroidLeaderboardController::GetPlayerId(TextAction onSuccess, TextAction onFailure)
{
    Client().GetPlayerId({std::move(onSuccess), std::move(onFailure)});
}

// The common gate for client requests: before Setup it throws, so the caller's failure callback is
// not used for this case.
const LeaderboardClient& AndroidLeaderboardController::Client() const
{
    if (!_leaderboardClient)
        throw InvalidOperationException("The leaderboards have not been set up.");
    return *_leaderboardClient;
}

}
