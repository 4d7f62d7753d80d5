/*
 * Drives the weekly tournament through the running game: joining, scoring, the bots' pace, the
 * leaderboard, the results and what a relaunch makes of the stored record. The fixture reaches the
 * live controller, its record and its machine, so a test can add stars directly and then look at
 * the score, the popups, the stored text or the screen. Time is moved by hand: waits run the game,
 * while skips and stays away jump the clock. Tests that need a prepared store open the data and
 * write to it before they launch, since the game takes its record from there. The parameterized
 * suites at the end of the chain damage one stored member between two launches and check what
 * survives.
 */
#include "tournament_test.h"

#include "../scenes/home_test.h"
#include "analytics/custom_events/custom_event_lib.h"
#include "analytics/custom_events/data.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/tournament/show_tournament_button.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/tournament/tournament_leaderboard_entry.h"
#include "challenges/tournament/tournament_machine.h"
#include "challenges/tournament/tournament_tooltip.h"
#include "challenges/tournament/tournament_web_view.h"
#include "drive/way_through.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "metagame/clock/app_time.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "support/game_journals.h"
#include "support/log_recorder.h"
#include "support/stored_number.h"

#include <limits>

namespace Tumbletile
{
namespace
{

class TournamentTest : public HomeTest
{
protected:
    // The controller is looked up again on every call, so these helpers also work after a relaunch
    // within one test. They need a launched game, because the pointers are dereferenced unchecked.
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    static TournamentController& Tournament() { return *TournamentController::Get(); }
    static TournamentMachine& Machine() { return *Tournament().Machine(); }
    static int Score() { return Tournament().Record().GetTokensHeld(); }

    /// From the terms, past the other popups, to the results of a finished tournament.
    void UntilResults()
    {
        // A step either taps one button on the way home or, if there is none to tap, lets half a
        // second pass. Forty steps bound the loop, so a results popup that never comes ends in the
        // wait below and not in an endless loop.
        for (int step = 0; step < 40 && !Shows("ClaimTournament"); ++step)
        {
            if (!WayThrough::TapFirstOf(*this, WayThrough::ToHome()))
                RunSeconds(0.5);
        }
        Until("ClaimTournament");
    }

    // The clock's switch says "off", hence the negation: SetOnline(false) passes true.
    static void SetOnline(bool online) { AppTime::Get()->DebugInternetOff(!online); }

    /// Waits for the leaderboard behind the connection screen.
    void OpenLeaderboard()
    {
        // The popup queue may have opened it after the first scoring win.
        if (!Tournament().GetMainPanel()->IsShowing())
            Tap("TournamentButton");
        // Long enough for the first, slower wait of a session. The offline test below sees the
        // waiting text still up after 1.5 seconds and gone after 2.5.
        RunSeconds(2.5);
    }
};

// Goes through the states in which stars may arrive: joined and online, joined but offline, reset,
// and invited without having joined. Stars count in the first state alone.
TEST_F(TournamentTest, WinsScoreOnlyForAPlayerWhoHasJoinedWhileOnline)
{
    LaunchAtHome(26);
    // Closing the invitation joins as well.
    EXPECT_TRUE(Tournament().Record().GetTokensAreOn());
    // With the player these 49 bots make up the 50 rows of the leaderboard.
    EXPECT_EQ(Tournament().Record().GetTournamentBots().size(), 49u);
    // Joining again changes nothing.
    const std::int64_t joined = Tournament().Record().GetLeaderBoardStartTime();
    // The minute makes a second join visible: had it been accepted, the start time would have
    // moved on with the clock.
    Skip(60);
    Tournament().ActivateTournament();
    EXPECT_EQ(Tournament().Record().GetLeaderBoardStartTime(), joined);
    // The leaderboard waits for the first score before it opens by itself.
    EXPECT_FALSE(Tournament().HandlePopupToShow());

    Tournament().CollectStars(3);
    EXPECT_EQ(Score(), 3);
    EXPECT_EQ(Tournament().HandlePopupToShow(), Tournament().GetMainPanel());
    // Once it has opened, it waits for the player.
    Tournament().GetMainPanel()->OnShow({});
    Tournament().GetMainPanel()->OnClose(true, {});
    EXPECT_FALSE(Tournament().HandlePopupToShow());
    EXPECT_EQ(Prefs::GetString("tournament_state"), "20260303");
    // Despite its name this flag is set while the tournament is still running: the two stars that
    // follow are counted, 3 + 2 = 5.
    EXPECT_TRUE(Tournament().Record().GetIsExpired());
    Tournament().CollectStars(2);
    EXPECT_EQ(Score(), 5);
    RunFrames(2);
    const auto starts = SentEvents("zq_challenge_start");
    // Stars were collected twice by now, yet the start is reported once, with the same period as
    // the stored state.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["level_index"].AsString(), ToText(Hub().GlobalLevelIndex()));
    EXPECT_EQ(starts[0]["period_id"].AsString(), "20260303");

    SetOnline(false);
    // Stars won offline are dropped from the score, which stays at 5 and does not become 8.
    Tournament().CollectStars(3);
    EXPECT_EQ(Score(), 5);

    SetOnline(true);
    // The reset takes the joined state away with the score, so the next three stars find nothing
    // to count towards.
    Tournament().DevelopmentReset();
    Tournament().CollectStars(3);
    EXPECT_EQ(Score(), 0);
    // Invited, but not joined.
    Tournament().Record().SetFirstTimeShowing(false);
    Tournament().CollectStars(3);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(Tournament().Record().GetForceOpenTournament() && Score() > 0);
}

// Recomputes the expected number of levels from the stored dates and holds the best bot's timeline
// against a range around it. The range is needed because the bots' pace is not one fixed number.
TEST_F(TournamentTest, TheTopBotKeepsThePacePerDayOfPlayOfThePlayerWhoJoins)
{
    // Level 26 reached on three days of play: eight levels a day, so the bots aim at sixteen a day.
    OpenData();
    // The days of play come from the stored event data, so it has to be in place before the launch
    // that joins the tournament and creates the bots.
    CustomEvents::Data played;
    played.instalationDate = Options().now - TimeSpan::FromDays(3);
    played.dailySessionTimeStamp = Options().now;
    played.events[CustomEventTrigger::DailySession] = 3;
    CustomEvents::SaveData(played);
    Prefs::SetInt(CustomEvents::Data::VersionPrefs, CustomEvents::Data::CurrentVersion);
    LaunchAtHome(26);
    // The whole expectation rests on these three days. With another count the sixteen levels a day
    // below would be wrong.
    ASSERT_EQ(CustomEventLib::Instance()->TotalDailySessions(), 3);

    TournamentDataManager& record = Tournament().Record();
    ASSERT_EQ(record.GetTournamentBots().size(), 49u);
    const int hours = Tournament().FindCurrentDateHandler().durationHours;
    const double joined =
        TimeSpan::FromTicks(record.GetLeaderBoardStartTime() - record.GetTournamentStartDate()).TotalMinutes();
    // The minutes from the tournament's start to the join, cut to 60 to 4080 and lowered by an
    // hour. Joining 10 minutes in gives 0, joining 600.5 minutes in gives 540.
    const double start = std::clamp(std::floor(joined), 60.0, 4080.0) - 60;
    // Sixteen levels for each whole day, scaled by the share of the window that is left. For a
    // window of 72 hours and a start of 540 this is 48 * 3780 / 4320 = 42 levels.
    const double levels = 16.0 * (hours / 24) * (hours * 60 - start) / (hours * 60);
    const auto top = static_cast<double>(record.GetTournamentBots().front().Timeline.size());
    // The bot earns between 1.9 and 2.3 entries a level, but is never aimed below 50. For 42
    // levels the bounds are 80 - 5 = 75 and 97 + 4 = 101.
    EXPECT_GE(top, std::max(std::round(1.9 * levels), 50.0) - 5) << levels;
    EXPECT_LE(top, std::max(std::round(2.3 * levels), 50.0) + 4) << levels;
}

TEST_F(TournamentTest, AJoinWithoutAScoreEndsWithItsWindow)
{
    LaunchAtHome(26);
    ASSERT_TRUE(Tournament().Record().GetTokensAreOn());
    SetFocus(false);
    // The clock jumps while the game has no focus, as it does for a player who comes back a week
    // later. The two frames after the return let the game notice that the window is over.
    Skip(7 * 86400);
    SetFocus(true);
    RunFrames(2);
    EXPECT_FALSE(Tournament().Record().GetTokensAreOn());
    EXPECT_TRUE(Tournament().Record().GetTournamentBots().empty());
}

TEST_F(TournamentTest, AJoinWithoutAScoreEndsOnceTooFewHoursAreLeftToStart)
{
    LaunchAtHome(26);
    ASSERT_TRUE(Tournament().Record().GetTokensAreOn());
    const int hours = Tournament().FindCurrentDateHandler().minimumStartHours;
    // At least one hour must remain after the skip. Otherwise the window itself would have ended
    // and this would repeat the test above.
    ASSERT_GT(hours, 1);
    SetFocus(false);
    // Leaves one hour less than a start needs. With a minimum of 5 hours and 20 left, it skips 16
    // and leaves 4.
    Skip(Tournament().TimeUntilEndOfEvent().TotalSeconds() - (hours - 1) * 3600.0);
    SetFocus(true);
    RunFrames(2);
    EXPECT_FALSE(Tournament().Record().GetTokensAreOn());
    EXPECT_TRUE(Tournament().Record().GetTournamentBots().empty());
}

TEST_F(TournamentTest, AJoinWithoutAScoreIsNotCarriedIntoTheNextWindowByARelaunch)
{
    EarlierLaunch([&] {
        LaunchAtHome(26);
        ASSERT_TRUE(Tournament().Record().GetTokensAreOn());
    });
    StayAway(TimeSpan::FromDays(7));
    // A plain launch, because LaunchAtHome closes the invitation on its way and so would join the
    // new window, filling the very flag and bots that must be empty.
    LaunchGame();
    RunFrames(2);
    EXPECT_FALSE(Tournament().Record().GetTokensAreOn());
    EXPECT_TRUE(Tournament().Record().GetTournamentBots().empty());
}

TEST_F(TournamentTest, TheStandingsMoveAsTheBotsPlayAndTheClockGoesOn)
{
    LaunchAtHome(26);
    Play(1);
    GoHome();
    ASSERT_GT(Score(), 0);
    Machine().UpdateSavedEntries();
    const auto before = Machine().SortedEntries();
    // Ranks count from 0 at the top. The player's row must be among the rows, since the result of
    // the search is dereferenced at once.
    const auto player = [](const std::vector<Bot>& rows) { return std::ranges::find_if(rows, &Bot::isPlayer)->rank; };

    Skip(20 * 3600);
    // The new day's popups come and go.
    RunSeconds(2);
    GoHome();
    // The saved entries are brought up to the new time before they are read. Without this call the
    // comparison could be between two equal standings.
    Machine().UpdateSavedEntries();
    const auto later = Machine().SortedEntries();
    // A greater rank is a worse place: the bots have gone on scoring for twenty hours and the
    // player has not.
    EXPECT_GT(player(later), player(before));
    EXPECT_GT(later.front().score, before.front().score);

    OpenLeaderboard();
    EXPECT_EQ(Machine().ActiveEntries().size(), 50u);
    // The screen counts places from 1, so rank 0 is shown as 1.
    EXPECT_TRUE(Shows(ToText(player(later) + 1)));
}

TEST_F(TournamentTest, ResultsThatWereShownButNotClaimedAreOfferedAgainAfterARelaunch)
{
    EarlierLaunch([&] {
        OpenData();
        Prefs::SetString(TournamentDataManager::SAVE_KEY, PendingTournamentResults());
        Prefs::SetString("tournament_state", "20260224");
        Prefs::SetInt(UserData::Data::GameDataCacheKey, 26);
        // The coins are compared exactly further down, so the daily gift must not add to them.
        SetDailyGiftSeen(Options().now);
        LaunchGame();
        UntilResults();
        // Closing is not claiming: the results leave the screen, but the stored record keeps them
        // pending for the second launch.
        Tap("Close");
        Gone("ClaimTournament");
        EXPECT_TRUE(TournamentResultsPending());
    });

    LaunchGame();
    UntilResults();
    EXPECT_TRUE(Shows("You reached rank 1. Congratulations!"));
    // A level won after the end scores nothing in the finished standings.
    Tournament().CollectStars(3);
    EXPECT_EQ(Score(), 5);
    Tap("ClaimTournament");
    GoHome();
    EXPECT_EQ(Coins(), 500 + 300);
    // The end is reported once, with the place counted from 1.
    std::vector<Json> ends = SentEvents("zq_challenge_end");
    // Other challenges may report their ends under the same event name, so those are taken out
    // before counting.
    std::erase_if(ends, [](const Json& end) { return end["challenge_name"].AsString() != "Tournament"; });
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["period_id"].AsString(), "20260224");
    EXPECT_EQ(ends[0]["challenge_result"].AsString(), "1");
    EXPECT_EQ(ends[0]["challenge_result_extra"].AsString(), "5");
    // Claiming empties the record: nothing is pending, the score is back to 0 and the player can
    // be invited anew.
    EXPECT_FALSE(TournamentResultsPending());
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Tournament().Record().GetFirstTimeShowing());
}

TEST_F(TournamentTest, OfflineTheLeaderboardSaysSoAtOnceAndARetryWaitsLessTheSecondTime)
{
    OpenData();
    // Marks the nickname question as already asked, so that its popup does not cover the
    // leaderboard screens looked at here.
    Prefs::SetInt("tournament_nickname_shown", 1);
    LaunchAtHome(26);
    Tournament().CollectStars(2);
    SetOnline(false);
    Tournament().GetMainPanel()->OnShow({});
    RunFrames(2);
    EXPECT_TRUE(Shows("TournamentTryAgain"));

    SetOnline(true);
    Tap("TournamentTryAgain");
    // Brackets the first wait between 1.5 and 2.5 seconds. The second opening below must be
    // through within 0.7.
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("Finding your rivals..."));
    RunSeconds(1);
    EXPECT_FALSE(Shows("Finding your rivals..."));
    Tap("Close");
    Gone("TournamentPanel");

    Tap("TournamentButton");
    RunSeconds(0.7);
    EXPECT_FALSE(Shows("Finding your rivals..."));
}

TEST_F(TournamentTest, AnOpeningClosedDuringItsWaitLeavesTheNextOpeningItsOwnScreen)
{
    OpenData();
    Prefs::SetInt("tournament_nickname_shown", 1);
    LaunchAtHome(26);
    Tournament().CollectStars(2);
    Tournament().GetMainPanel()->OnShow({});
    Tap("Close");
    Gone("TournamentPanel");

    // Offline, the next opening says so, and the wait of the one before, cut short by its close, does not show the
    // leaderboard over it.
    SetOnline(false);
    Tournament().GetMainPanel()->OnShow({});
    // Longer than a whole first wait, so a wait left over from the closed opening would have run
    // out by now and shown its leaderboard.
    RunSeconds(3);
    EXPECT_TRUE(Shows("TournamentTryAgain"));
    EXPECT_FALSE(Shows("Leaderboard"));
}

TEST_F(TournamentTest, EachOpeningShowsTheFiftyRowsOnceWithGiftsOnTheFirstTen)
{
    OpenData();
    Prefs::SetInt("tournament_nickname_shown", 1);
    LaunchAtHome(26);
    Tournament().CollectStars(2);
    // Counts the rows that are active on screen and not the inactive ones that may also exist.
    // Rows added a second time on reopening would make it 100.
    const auto rowsOnScreen = [] {
        return std::ranges::count_if(World::FindAll<TournamentLeaderboardEntry>(),
                                     [](const auto& row) { return row->Owner()->ActiveInHierarchy(); });
    };
    for (int opening = 1; opening <= 2; ++opening)
    {
        SCOPED_TRACE(opening);
        OpenLeaderboard();
        EXPECT_EQ(rowsOnScreen(), 50);
        const auto& rows = Machine().ActiveEntries();
        // Stops the test here if rows are missing, as the loop below indexes the first twelve.
        ASSERT_EQ(rows.size(), 50u);
        // The player's row may hang at the edge of the list, so each row's content is looked at where it is.
        for (int place = 1; place <= 12; ++place)
            EXPECT_EQ(rows[place - 1]->MainContent()->GetAllInChildren<TournamentGiftButton>().size(),
                      place <= 10 ? 1u : 0u)
                << "place " << place;
        Tap("Close");
        Gone("TournamentPanel");
    }
}

TEST_F(TournamentTest, TheButtonInvitesAFirstScoreOfflineAndShowsTheRankOnlyOnline)
{
    LaunchAtHome(26);
    ASSERT_EQ(Score(), 0);
    SetOnline(false);
    RunSeconds(2);
    EXPECT_TRUE(Shows("TournamentNoScoreYet"));
    SetOnline(true);
    RunSeconds(2);
    EXPECT_TRUE(Shows("TournamentNoScoreYet"));

    Tournament().CollectStars(2);
    // Refreshes the button's text at once after the stars, so that the check need not wait for the
    // game to do it.
    Tournament().UpdateButtonsRankText(0);
    RunSeconds(1);
    EXPECT_FALSE(Shows("TournamentNoScoreYet"));
    SetOnline(false);
    RunSeconds(2);
    EXPECT_FALSE(Shows("TournamentNoScoreYet"));
}

TEST_F(TournamentTest, TheScoreFliesOffTheButtonOnceAndSilently)
{
    LaunchAtHome(26);
    const Ref<ShowTournamentButton> button = World::Find<ShowTournamentButton>();
    ASSERT_TRUE(button);
    std::vector<std::string> heard;
    Audio::OnClipStarted().Add([&](const AudioClip& clip, float) { heard.push_back(clip.Name()); });
    button->SetWillAnimateAndStarsAmount(3);
    const Task<> flight = button->AnimateSynchronous();
    // The label lives only during the flight, so it is looked for while the game runs and not
    // after the task has ended.
    EXPECT_TRUE(TryRunUntil([] { return Sight::Shows("+3"); }, 2));
    RunUntil([&] { return flight.IsDone(); }, "the flight", 10);
    EXPECT_FALSE(Shows("+3"));
    EXPECT_EQ(heard, std::vector<std::string>{});
    // The amount is used up by the first flight. Without a new one the call is done at once and
    // nothing flies.
    EXPECT_TRUE(button->AnimateSynchronous().IsDone());
}

TEST_F(TournamentTest, ANicknameIsTakenAsTypedAndShownLiterally)
{
    LaunchAtHome(26);
    Tournament().CollectStars(1);
    OpenLeaderboard();
    Until("NicknameConfirm");
    EXPECT_EQ(Prefs::GetInt("tournament_nickname_shown"), 1);

    Tap("NicknameInput");
    // The field starts with a name in it. The caret goes to the end first, so that the backspaces
    // can reach all of it.
    PressKey(Key::End);
    for (int index = 0; index < 20; ++index)
        PressKey(Key::Backspace);
    Tap("NicknameConfirm");
    RunSeconds(1);
    // An empty name is not accepted, so the question stays open.
    EXPECT_TRUE(Shows("NicknameConfirm"));

    const std::string name = "<b>Ada</b> of the Tiles";
    Tap("NicknameInput");
    Type(name);
    Tap("NicknameConfirm");
    Gone("NicknameConfirm");
    EXPECT_EQ(Machine().PlayerName(), name);
    EXPECT_EQ(DEZLeaderBoardController::Get()->GetPlayerName(), name);
    // The row has room for 12 characters and then three dots. The tags count as plain characters:
    // 10 for "<b>Ada</b>" and 2 for " o". The stored name keeps its full length.
    EXPECT_TRUE(Shows("<b>Ada</b> o..."));

    // Tapping one's own row asks again; closing keeps the name.
    Tap("<b>Ada</b> o...");
    Until("NicknameConfirm");
    Tap("Close");
    Gone("NicknameConfirm");
    EXPECT_EQ(Machine().PlayerName(), name);
}

TEST_F(TournamentTest, ThePlayersRowHangsAtTheEdgeWhileItIsScrolledOutOfSight)
{
    OpenData();
    Prefs::SetInt("tournament_nickname_shown", 1);
    LaunchAtHome(26);
    Tournament().CollectStars(1);
    // One star against thirty hours of the bots' play puts the player far enough down to be out of
    // sight when the list opens.
    Skip(30 * 3600);
    RunSeconds(2);
    GoHome();
    OpenLeaderboard();
    const auto& row = Machine().SelectedEntry();
    ASSERT_TRUE(row);
    const auto webView = row->Owner()->GetInParent<Ui::ScrollView>()->Owner()->Parent()->Get<TournamentWebView>();
    ASSERT_TRUE(webView);
    EXPECT_EQ(webView->ContentPlace(), TournamentWebView::Place::Bottom);
    // While it hangs at the edge, the content is taken out of its row and has another parent. The
    // row itself stays in the list.
    EXPECT_NE(row->MainContent()->Parent(), row->Owner());

    const auto scroll = row->Owner()->GetInParent<Ui::ScrollView>();
    // Position 0 is the end of the list and 1 its top. At the end the row is no longer below the
    // view, so its content must not be held at the bottom edge.
    scroll->SetVerticalNormalizedPosition(0);
    RunFrames(3);
    EXPECT_NE(webView->ContentPlace(), TournamentWebView::Place::Bottom);
    scroll->SetVerticalNormalizedPosition(1);
    RunFrames(3);
    EXPECT_EQ(webView->ContentPlace(), TournamentWebView::Place::Bottom);
}

/// A score stored by a player who has scored, and what the next launch holds of it.
class TournamentScoreTest : public TournamentTest,
                            public testing::WithParamInterface<std::tuple<std::pair<int, int>, GameConfig>>
{
};

// An earlier launch makes a real record with three stars, then the score alone is overwritten.
// What the next launch holds, logs and adds to is compared with the pair of stored and held
// scores.
TEST_P(TournamentScoreTest, AScoreIsNeverNegativeForAPlayerWhoScoredAndAWinNeverWrapsIt)
{
    const auto [stored, held] = std::get<0>(GetParam());
    Options().launch.config = std::get<1>(GetParam());
    EarlierLaunch([&] {
        LaunchAtHome(26);
        Tournament().CollectStars(3);
        GoHome();
    });
    OpenData();
    SetStoredMember(TournamentDataManager::SAVE_KEY, "TokensHeld", stored);

    const LogRecorder log;
    LaunchGame();
    GoHome();
    // A score that is kept as stored is not damage, so it must not be logged.
    EXPECT_EQ(log.Count("The stored record TOURNAMENT_SAVE_KEY is damaged"), stored == held ? 0 : 1);
    EXPECT_EQ(Score(), held);
    EXPECT_EQ(Machine().TokensHeld(), held);
    EXPECT_TRUE(Tournament().IsTournamentActive());
    // The sum stops at the largest score.
    Tournament().CollectStars(3);
    // A replaced score of 1 goes on to 1 + 3 = 4, like any other.
    EXPECT_EQ(Score(), held == std::numeric_limits<int>::max() ? held : held + 3);
    EXPECT_TRUE(Tournament().IsTournamentActive());
    OpenLeaderboard();
    EXPECT_TRUE(Tournament().GetMainPanel()->IsShowing());
    // This is what the largest int plus 3 becomes when it wraps: 2147483647 + 3 - 4294967296.
    EXPECT_FALSE(Shows("-2147483646"));
}

// The last allowed score is kept and one more is not. Scores out of range become 1 and not 0, so
// the player still counts as having scored. Five pairs in two editions make ten runs.
INSTANTIATE_TEST_SUITE_P(Scores, TournamentScoreTest,
                         // Past what a window can give, a score wins no place.
                         testing::Combine(testing::Values(std::pair(std::numeric_limits<int>::max(), 1),
                                                          std::pair(TournamentData::MostTokens + 1, 1),
                                                          std::pair(TournamentData::MostTokens,
                                                                    TournamentData::MostTokens),
                                                          std::pair(-1, 1), std::pair(-5, 1)),
                                          testing::Values(GameConfig::Iap, GameConfig::Ad)));

TEST_F(TournamentTest, ADamagedRecordIsReportedAndTheTournamentStartsAnew)
{
    OpenData();
    // Both members have the wrong type, text for a number and a number for a list, yet the damage
    // is logged once. Unlike a single bad score or date, this record is given up as a whole.
    Prefs::SetString(TournamentDataManager::SAVE_KEY, R"({"EventEndTime":"soon","TournamentBots":7})");
    const LogRecorder log;
    LaunchAtHome(26);
    EXPECT_EQ(log.Count("TOURNAMENT_SAVE_KEY is damaged"), 1);
    EXPECT_TRUE(Tournament().Record().GetTokensAreOn());
    EXPECT_EQ(Score(), 0);
}

/// A stored date of the joined tournament that no clock could have written.
class TournamentDamagedDateTest : public TournamentTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(TournamentDamagedDateTest, IsReportedOnceAndTheJoinedTournamentKeepsItsStarsAndItsBots)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        LaunchAtHome(26);
        Tournament().CollectStars(3);
        ASSERT_EQ(Score(), 3);
        // The true start is kept under a key of the test's own, to be compared with the repaired
        // one after the relaunch.
        Prefs::SetString("start", ToText(Tournament().Record().GetTournamentStartDate()));
    });
    StayAway(TimeSpan::FromHours(6));
    OpenData();
    SetStoredMember(TournamentDataManager::SAVE_KEY, GetParam().member, GetParam().value);
    const LogRecorder log;
    LaunchAtHome(26);
    EXPECT_EQ(log.Count("TOURNAMENT_SAVE_KEY is damaged"), 1);
    TournamentDataManager& record = Tournament().Record();
    EXPECT_EQ(Score(), 3);
    EXPECT_TRUE(record.GetIsExpired());
    EXPECT_EQ(record.GetTournamentBots().size(), 49u);
    EXPECT_TRUE(Tournament().IsEventPeriodActive());
    EXPECT_EQ(ToText(record.GetTournamentStartDate()), Prefs::GetString("start"));
    // A join cannot lie before its tournament, whatever date was put in place of the damaged one.
    EXPECT_GE(record.GetLeaderBoardStartTime(), record.GetTournamentStartDate());
    // The bots play on from the tournament's start: six hours in, the best of them is past the player's first win.
    Machine().UpdateSavedEntries();
    EXPECT_GT(Machine().SortedEntries().front().score, 3);
    EXPECT_FALSE(Machine().SortedEntries().front().isPlayer);
}

std::vector<DamagedMember> DamagedTournamentDates()
{
    std::vector<DamagedMember> rows =
        DamagedMembers({"EventEndTime", "EventStartDate", "LastTimeTokenCollected", "LeaderboardStartTime"}, {-1, -5});
    // The start date is also tried with a large positive number, which is no more a date of this
    // tournament than the negative ones.
    std::ranges::copy(DamagedMembers({"EventStartDate"}, {std::numeric_limits<int>::max()}), std::back_inserter(rows));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Members, TournamentDamagedDateTest, testing::ValuesIn(DamagedTournamentDates()),
                         NameOfDamagedMember);

TEST_F(TournamentTest, TheTestersMenuAddsAStarAndResets)
{
    // The testers' tabs are tapped right after the launch, so the device has to be marked first.
    SetDevice("test_device", "true");
    LaunchAtHome(26);
    Tap("DevTabs");
    Tap("Tournament");
    Tap("GetABall");
    EXPECT_EQ(Score(), 1);
    Tap("ReloadStandings");
    Tap("ResetTournament");
    RunSeconds(1);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Tournament().Record().GetFirstTimeShowing());
}

}
}
