/*
 * Follows star totals, player names and the leaderboard button through the leaderboard manager and
 * its controllers. The backend tests simulate a missing service or a lost connection through
 * device settings and read what was sent from the device journal. The button tests start at the
 * home scene on both sides of the level that unlocks the board.
 */
#include "device/journal.h"
#include "device/settings.h"
#include "engine/storage/prefs.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "platform/leaderboards/editor_leaderboard_controller.h"
#include "platform/leaderboards/leaderboard_manager.h"
#include "scenes/home_test.h"
#include "support/game_backend_test.h"

namespace Tumbletile
{

namespace
{

using LeaderboardsTest = BackendTest;
using LeaderboardButtonTest = HomeTest;

TEST_F(LeaderboardsTest, StarsWonWithoutTheServiceGoWithALaterTotal)
{
    StartBackend();
    Device::Settings::Set("games_service_missing", true);
    Device::Settings::Set("online", false);
    const auto controller = SceneObject::Create("Stars")->Add<DEZLeaderBoardController>();
    RunFrames(5);
    EXPECT_FALSE(LeaderboardManager::Instance().IsInitialized());

    Device::Settings::Set("online", true);
    // These three stars cannot be sent, as nobody is signed in, but they still count towards the
    // total.
    controller->IncreaseStarsAndAddThemToLeaderBoard(3);
    RunFrames(5);
    EXPECT_FALSE(LeaderboardManager::Instance().IsSignedIn());
    LeaderboardManager::Instance().SignIn();
    controller->IncreaseStarsAndAddThemToLeaderBoard(2);
    const auto sent = Device::Journal::Read("leaderboards");
    // One entry with a score of 5, from 3 + 2, shows that a total is sent rather than the latest
    // gain.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["score"].AsInt(), 5);
}

TEST_F(LeaderboardsTest, ThePlatformsNameComesBeforeAChosenOneAndThatBeforeAMadeUpOne)
{
    StartBackend();
    Device::Settings::Set("player_name", "Account");
    const auto controller = SceneObject::Create("Stars")->Add<DEZLeaderBoardController>();
    RunFrames(5);
    const std::string madeUp = controller->GetPlayerName();
    // A made-up name is "Player_" and six more characters, 13 in all. The second call must return
    // the same one, so it is not drawn anew.
    EXPECT_EQ(madeUp.size(), std::string("Player_000000").size());
    EXPECT_EQ(controller->GetPlayerName(), madeUp);

    controller->SetPlayerName("Chosen");
    // The chosen name answers at once; the platform's name arrives some frames later and then
    // takes precedence.
    EXPECT_EQ(controller->GetNameFromLeaderboard(), "Chosen");
    RunFrames(5);
    EXPECT_EQ(controller->GetPlayerName(), "Account");
}

TEST_F(LeaderboardsTest, TheEditorsControllerAnswersOnlyAnAuthenticatedPlayer)
{
    EditorLeaderboardController editor;
    std::string answer;
    const auto keep = [&](const std::string& text) { answer = text; };
    // Before signing in, the second callback receives the reason. After it, the name goes to the
    // first one.
    editor.GetPlayerId({}, keep);
    EXPECT_EQ(answer, "User not authenticated.");
    editor.SignIn({}, [&] { editor.GetPlayerDisplayName(keep, {}); });
    RunFrames(10);
    EXPECT_EQ(answer, "You");
}

TEST_F(LeaderboardButtonTest, IsLockedAtIndexNineteen)
{
    LaunchAtHome(19);
    Tap("LeaderboardButton");
    Until("Unlocks at level 20");
    // The hint goes away by itself and no board opens behind it.
    Gone("Unlocks at level 20");
    EXPECT_FALSE(Shows("LeaderboardScreen"));
}

TEST_F(LeaderboardButtonTest, OpensTheBoardAtIndexTwenty)
{
    LaunchAtHome(20);
    Tap("LeaderboardButton");
    Until("PlayerRow");
    // The journal is compared as text, so the order of its fields counts too. The last entry is
    // the board just shown.
    EXPECT_EQ(Device::Journal::Read("leaderboards").back().ToString(),
              R"({"shown":"stars","timespan":2,"collection":0})");
    Tap("CloseLeaderboard");
    Gone("PlayerRow");
}

}

}
