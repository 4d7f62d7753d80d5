/*
 * Keeps the player's star total and leaderboard names in the preferences and passes scores and
 * display requests to LeaderboardManager. The stored total is the source for each submission, so a
 * score that could not go out is covered by the next one. Names live under two keys: the main one
 * wins when it is filled, and the other serves as the fallback.
 */
#include "platform/leaderboards/dez_leader_board_controller.h"

#include "app_core/declination/app_declination_manager.h"
#include "debug/test_device/test_device.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "platform/leaderboards/leaderboard_manager.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "store/purchase/store_loading_screen_controller.h"

namespace Tumbletile
{

namespace
{

constexpr float OverlaySeconds = 2;
constexpr double SignInSeconds = 0.5;

// Asks for sign-in, covers the screen with the loading overlay and then waits a fixed time instead
// of for an answer. The board is requested after half a second whether or not sign-in has
// finished, while the overlay is set for two seconds.
Task<> SignInAndShow(LeaderboardTimeScope timeScope, LeaderboardUserScope scope)
{
    Log::Info("leaderboard should open now");
    LeaderboardManager::Instance().SignIn();
    StoreLoadingScreenController::Instance()->ActivateAndAutoDisable(OverlaySeconds);
    co_await Delay(SignInSeconds);
    LeaderboardManager::Instance().ShowNativeLeaderboard(DEZLeaderBoardController::LeaderBoardId(), timeScope, scope);
}

}

int DEZLeaderBoardController::TrackedStars()
{
    return Prefs::GetInt(TrackedStarsKey);
}

void DEZLeaderBoardController::SetTrackedStars(int stars)
{
    Prefs::SetInt(TrackedStarsKey, stars);
}

std::string DEZLeaderBoardController::LeaderBoardId()
{
    const auto config = AppDeclinationManager::Current();
    return TestDevice::Instance().IsEnabled() ? config->devLeaderboardId : config->leaderboardId;
}

// Submits the whole total and not the increase. With 40 stored, winning 3 submits 43; if the
// manager is not ready, 43 stays stored, setup is started, and a later win of 2 submits 45.
void DEZLeaderBoardController::IncreaseStarsAndAddThemToLeaderBoard(int stars)
{
    SetTrackedStars(TrackedStars() + stars);
    LeaderboardManager& leaderboards = LeaderboardManager::Instance();
    if (leaderboards.IsInitialized())
        leaderboards.SubmitScore(LeaderBoardId(), TrackedStars());
    else
        leaderboards.Setup();
}

void DEZLeaderBoardController::ShowLeaderBoard(LeaderboardTimeScope timeScope, LeaderboardUserScope scope)
{
    StartRoutine(SignInAndShow(timeScope, scope));
}

std::string DEZLeaderBoardController::GetPlayerName() const
{
    const std::string name = Prefs::GetString(PLAYER_LEADERBOARD_KEY);
    return name.empty() ? GetFakePlayerId() : name;
}

std::string DEZLeaderBoardController::GetFakePlayerId() const
{
    // Writes only while the key is empty, so the made-up name stays the same between calls. The
    // number is padded to six digits: 42 gives Player_000042.
    if (Prefs::GetString(PLAYER_LEADERBOARD_KEY_FAKE).empty())
        Prefs::SetString(PLAYER_LEADERBOARD_KEY_FAKE, Format("Player_{0:D6}", Random::Range(0, 1'000'000)));
    return Prefs::GetString(PLAYER_LEADERBOARD_KEY_FAKE);
}

void DEZLeaderBoardController::SetPlayerName(const std::string& name)
{
    // With leaderboards, the first key is reserved for the platform's display name.
    if (!AppDeclinationManager::Current()->leaderboardsEnabled)
        Prefs::SetString(PLAYER_LEADERBOARD_KEY, name);
    // Written in both cases. With leaderboards on, GetPlayerName returns this name for as long as
    // the main key is empty.
    Prefs::SetString(PLAYER_LEADERBOARD_KEY_FAKE, name);
}

std::string DEZLeaderBoardController::GetNameFromLeaderboard()
{
    // The callback captures nothing and writes only to the preferences, so it does not depend on
    // this object still being there. An answer that comes after the return is seen by the next
    // call.
    LeaderboardManager::Instance().GetPlayerDisplayName(
        [](const std::string& name) { Prefs::SetString(PLAYER_LEADERBOARD_KEY, name); });
    return GetPlayerName();
}

// Setup is requested at creation and sign-in only at start, so that the request for setup goes out
// first.
void DEZLeaderBoardController::OnCreate()
{
    LeaderboardManager::Instance().Setup();
}

void DEZLeaderBoardController::OnStart()
{
    LeaderboardManager::Instance().SignIn();
}

}
