/*
 * Runs the daily reward through the whole game: each test writes a saved record, launches at the
 * home screen, acts by tapping named objects or moving the clock, then checks coins, streak,
 * claimed rows and what is on screen. The record and the count of claimed rows live in Prefs,
 * which is how one launch hands its state to the next within a test. What a test stores must
 * therefore be in place before the launch that reads it. Days are calendar dates of the game
 * clock, so many cases turn on where midnight falls between two actions.
 */
#include "../scenes/home_test.h"

#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/daily/daily_reward_machine.h"
#include "challenges/daily/daily_reward_machine_rewarded_video.h"
#include "challenges/daily/daily_reward_properties.h"
#include "challenges/daily/daily_reward_templates.h"
#include "challenges/daily/daily_reward_video_not_found_controller.h"
#include "challenges/daily/daily_rewards_button.h"
#include "challenges/daily/multiple_daily_rewards.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kit/canvases.h"
#include "kit/pictures.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/dez_configs_updater.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/segmentation/player_categorization.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "support/log_recorder.h"
#include "support/stored_member.h"

namespace Tumbletile
{

namespace
{

constexpr int Level = 22;
// The balance before any gift is claimed: a free row and one video row bring it to 500 + 20 + 30 =
// 550.
constexpr int StartingCoins = 500;
/// The first rows' coins in the edition with purchases.
constexpr int FreeCoins = 20;
constexpr int FirstVideoCoins = 30;

// Shared helpers for the daily reward tests. The accessors look up the running game on every call
// instead of keeping a reference, because a test may launch the game more than once.
class DailyRewardTest : public HomeTest
{
protected:
    static DailyRewardController& Daily() { return *DailyRewardController::Get(); }
    static DailyRewardDataManager& Record() { return Daily().Record(); }
    // Holds only while the home screen's controller runs the machine with video rows. The test of
    // the plain machine builds its own controller and reads the machine from there.
    static DailyRewardMachineRewardedVideo& Machine()
    {
        return *Daily().Machine().As<DailyRewardMachineRewardedVideo>();
    }
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    // Read from Prefs and not from the machine, so it shows the count that a relaunch would start
    // from.
    static int RowsClaimed() { return Prefs::GetInt(MultipleDailyRewards::MultipleDailyRewardsSaveKey); }

    /// A record whose last claim was that long before the start, with today's popup already seen.
    void StoreClaim(int streak, TimeSpan before, bool claimedToday = false)
    {
        // Prefs are written before the game runs, so the data has to be opened first.
        OpenData();
        // The doubled braces are literal JSON braces for Format, and {0} to {3} take the arguments
        // in order. Times are stored as ticks. A negative span puts the last claim after the
        // start, as the test of a clock set back uses it.
        Prefs::SetString(DailyRewardDataManager::KEY_FOR_SAVE,
                         Format(R"({{"LastTimeTokenCollected": {0}, "LastTimeShown": {1}, )"
                                R"("DailyRewardAlreadyClaimedToday": {2}, "CurrentDailyRewardsStreak": {3}, )"
                                R"("FirstTimeShowing": false}})",
                                (Options().now - before).Ticks(), Options().now.Date().Ticks(),
                                claimedToday ? "true" : "false", streak));
        // Marks the popup as seen once already; without it the controller takes the player for a
        // new one and puts the popup first.
        Prefs::SetInt(DailyRewardController::DailyFirstForceKey, 1);
    }

    /// Claims the free row and the first video row, with the video that was loaded, and asks for another that never
    /// comes.
    void StartWithoutVideos()
    {
        // Three days without a claim leave a fresh day with a streak of 0 and no rows claimed.
        StoreClaim(0, TimeSpan::FromDays(3));
        LaunchAtHome(Level);
        // Set only after the launch, so the first video is already loaded and can still play; the
        // request that follows it finds nothing. The helper ends with two rows claimed and the
        // third waiting for a video.
        SetDevice("ads_no_fill", "true");
        ClaimFreeRow();
        Tap("WatchDailyVideo");
        Tap("FinishAd");
        RunSeconds(2);
        Tap("WatchDailyVideo");
    }

    // Opens the panel from the home button, so the game must be at home with the free row still
    // unclaimed.
    void ClaimFreeRow()
    {
        Tap("DailyRewardButton");
        Tap("ClaimDailyGift");
        RunSeconds(1);
    }

    /// What a complete day shows until the next.
    static Ui::Label& CountdownLabel()
    {
        // Searches by the owner's name, since the text changes with the clock. When the day is not
        // complete there may be no such label, and the exception then fails the test with a clear
        // reason.
        for (const Ref<Ui::Label>& label : World::FindAll<Ui::Label>())
        {
            if (label->Owner()->Name() == "DailyNextTime")
                return *label;
        }
        throw InvalidOperationException("No countdown to the next day");
    }

    /// The free row and the three video rows.
    void ClaimWholeDay()
    {
        ClaimFreeRow();
        // Starts at 1 because row 0 is the free one. The pause after each video lets the row be
        // paid and the next one offer its button before the next tap.
        for (int row = 1; row < 4; ++row)
        {
            Tap("WatchDailyVideo");
            Tap("FinishAd");
            RunSeconds(1.5);
        }
    }
};

// No record is stored here, so the launch meets the state of a new player. One claimed row is not
// a whole day: the streak stays at 0 and the day is not marked as claimed.
TEST_F(DailyRewardTest, ANewPlayerMeetsTheDailyPopupFirstAndClaimsItsFreeRowOnce)
{
    LaunchGame();
    Play(2);
    // The driver claims the free row from the popup, which opened by itself before any other.
    EXPECT_EQ(Prefs::GetInt(DailyRewardController::DailyFirstForceKey), 1);
    EXPECT_EQ(RowsClaimed(), 1);
    EXPECT_FALSE(Record().GetFirstTimeShowing());
    EXPECT_FALSE(Record().GetRewardClaimedToday());
    EXPECT_EQ(Record().GetCurrentDailyRewardStreak(), 0);
    GoHome();

    // A second tap on the free row, or a late call for it, pays nothing.
    const int coins = Coins();
    // Calls the machine directly, since the button for a claimed row can't be tapped. The row
    // index 0 is below the count of claimed rows, so neither the coins nor the count may change.
    Machine().OnClaimGift(0, AppTime::Get()->CurrentDateTime().Ticks());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(RowsClaimed(), 1);
}

// Guards the layout of the home button: the right edge of the tag may touch the left edge of the
// dot but not pass it.
TEST_F(DailyRewardTest, TheButtonsClaimTagEndsBeforeTheAttentionDotThatShowsWithIt)
{
    StoreClaim(0, TimeSpan::FromDays(1));
    LaunchAtHome(Level);
    Until("DailyAttention");
    // Climbs the parents until it finds the button or runs out of objects. The name "Tag" alone
    // would not tell this button's tag from another's.
    const auto onTheButton = [](Ref<SceneObject> object) {
        while (object && object->Name() != "DailyRewardButton")
            object = object->Parent();
        return static_cast<bool>(object);
    };
    std::optional<Rect> dot, tag;
    for (const Ref<Ui::Image>& image : World::FindAll<Ui::Image>())
    {
        const Ref<SceneObject>& object = image->Owner();
        if (object->Name() == "DailyAttention")
            dot = Ui::RectTransform::Of(*object).ScreenRect();
        if (object->Name() == "Tag" && onTheButton(object))
            tag = Ui::RectTransform::Of(*object).ScreenRect();
    }
    // Both must have been found before the optionals are read below.
    ASSERT_TRUE(dot && tag);
    EXPECT_LE(tag->XMax(), dot->x);
}

// Follows the streak across two days. It rises from 0 to 1 only when the last of the four rows is
// claimed, and the next day keeps it while the row count goes back to 0.
TEST_F(DailyRewardTest, EveryRowOfADayCompletesItAndTheNextDayStartsAgainWithTheStreak)
{
    EarlierLaunch([&] {
        StoreClaim(0, TimeSpan::FromDays(3));
        LaunchAtHome(Level);
        ClaimWholeDay();
        EXPECT_TRUE(Record().GetRewardClaimedToday());
        EXPECT_EQ(Record().GetCurrentDailyRewardStreak(), 1);
        EXPECT_EQ(Daily().HomeButton()->GetViewPriority(), DailyRewardsButton::ClaimedPriority);
        EXPECT_TRUE(Shows("DailyNextReward"));
        GoHome();
        // With nothing left to claim, the dot on the button has to disappear.
        Gone("DailyAttention");
    });
    // Exactly one day later is the next date, so the streak of 1 survives; a gap of two days would
    // end it.
    StayAway(TimeSpan::FromDays(1));
    LaunchAtHome(Level);
    Until("DailyAttention");
    EXPECT_FALSE(Record().GetRewardClaimedToday());
    EXPECT_EQ(Record().GetCurrentDailyRewardStreak(), 1);
    EXPECT_EQ(RowsClaimed(), 0);
}

TEST_F(DailyRewardTest, TheRowsShowWhatADayAsksForAndACompleteDayCountsDownToMidnight)
{
    StoreClaim(0, TimeSpan::FromDays(3));
    LaunchAtHome(Level);
    // Tells whether a video icon sits anywhere under an object with the given name. It compares
    // sprites first and then climbs from the image to its ancestors.
    const auto showsVideoIcon = [](const std::string& row) {
        for (const Ref<Ui::Image>& image : World::FindAll<Ui::Image>())
        {
            Ref<SceneObject> object = image->Owner();
            if (image->GetSprite() != Kit::Art("icons/video").sprite)
                continue;
            while (object && object->Name() != row)
                object = object->Parent();
            if (object)
                return true;
        }
        return false;
    };
    Tap("DailyRewardButton");
    Until("ClaimDailyGift");
    EXPECT_FALSE(showsVideoIcon("DailyFreeRow")) << "the first row of a day is free";
    EXPECT_TRUE(showsVideoIcon("DailyVideoRow"));
    Tap("ClaimDailyGift");
    RunSeconds(1);
    Tap("WatchDailyVideo");
    Tap("FinishAd");
    RunSeconds(1.5);
    EXPECT_FALSE(Shows("DailyNextReward")) << "the day still has rows to claim";
    // Read while the panel is still open: the cache then holds both gifts, 20 + 30 = 50 coins,
    // from the free row and the first video.
    const RewardList received = Daily().GetRewardsReceivedCache();
    EXPECT_EQ(InventoryManager::GetTotalAmountOfItemsInABaseRewardsList({"coins", false}, received),
              FreeCoins + FirstVideoCoins)
        << "the gifts fly together when the panel closes";

    // Rows 2 and 3 finish the day; rows 0 and 1 were claimed above.
    for (int row = 2; row < 4; ++row)
    {
        Tap("WatchDailyVideo");
        Tap("FinishAd");
        RunSeconds(1.5);
    }
    ASSERT_TRUE(Record().GetRewardClaimedToday());
    RunSeconds(1);
    const DateTime now = AppTime::Get()->CurrentDateTime();
    // The expected text comes from the same clock and the same formatter as the label. With hours
    // left the text stops at minutes, so a second between the label's refresh and this reading
    // seldom matters.
    EXPECT_EQ(CountdownLabel().Text(), ADailyRewardMachine::CountdownText(now.Date().AddDays(1) - now));

    // The text has the two largest units: 26 hours are 1 day and 2 hours, 3545 seconds are 59
    // minutes and 5 seconds, and 184 minutes are 3 hours and 4 minutes.
    const std::pair<TimeSpan, std::string> countdowns[] = {
        {TimeSpan::FromHours(26), "1d 2h"},
        {TimeSpan::FromSeconds(59 * 60 + 5), "59m 5s"},
        {TimeSpan::FromMinutes(3 * 60 + 4), "3h 4m"},
    };
    for (const auto& [left, text] : countdowns)
        EXPECT_EQ(ADailyRewardMachine::CountdownText(left), text);
}

/// A whole day claimed at 01:40 on a Sunday in Berlin, on the nights that summer time begins and ends and on one
/// with no change.
struct NightInBerlin
{
    std::string_view name;
    DateTime claimed;
    const char* untilMidnight;
};

// Adds the night as a parameter and keeps all the helpers of the daily tests.
class DailyCountdownTest : public DailyRewardTest, public testing::WithParamInterface<NightInBerlin>
{
};

TEST_P(DailyCountdownTest, ACompleteDayCountsTheRealTimeUntilMidnight)
{
    Clock::SetTimeZone("Europe/Berlin");
    // Both the zone and the start are set before StoreClaim, which works out its ticks from the
    // start, and before the launch.
    Options().now = GetParam().claimed;
    StoreClaim(0, TimeSpan::FromDays(3));
    LaunchAtHome(Level);
    ClaimWholeDay();
    ASSERT_TRUE(Record().GetRewardClaimedToday());
    RunSeconds(1);
    EXPECT_EQ(CountdownLabel().Text(), GetParam().untilMidnight);
}

// From 01:40 to midnight is 22h 20m by the wall clock, and the seconds spent claiming bring the
// text down to 22h 19m. When summer time begins, the hour from 02:00 to 03:00 doesn't exist, which
// leaves 21h 19m. When it ends, that hour comes twice, which leaves 23h 19m.
INSTANTIATE_TEST_SUITE_P(Nights, DailyCountdownTest,
                         testing::Values(NightInBerlin{"NoChange", DateTime(2026, 3, 22, 1, 40, 0), "22h 19m"},
                                         NightInBerlin{"SummerTimeBegins", DateTime(2026, 3, 29, 1, 40, 0), "21h 19m"},
                                         NightInBerlin{"SummerTimeEnds", DateTime(2026, 10, 25, 1, 40, 0), "23h 19m"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, AVideoTappedBeforeMidnightPaysTheDayThatShowedItsRow)
{
    StoreClaim(0, TimeSpan::FromDays(3));
    LaunchAtHome(Level);
    const DateTime now = AppTime::Get()->CurrentDateTime();
    // Stops 20 seconds before midnight. Claiming the free row uses up a little of that, and the
    // video still has to be tapped on the old day.
    Skip((now.Date().AddDays(1) - now).TotalSeconds() - 20);
    ClaimFreeRow();
    Tap("WatchDailyVideo");
    // Midnight passes while the video is open, so the reward arrives on a later date than the tap.
    Skip(60);
    RunSeconds(1);
    Tap("FinishAd");
    RunSeconds(3);
    // Both rows are paid, 500 + 20 + 30 = 550, and the claim is recorded under the date of the
    // tap. Recording it under the new date would use up a row of a day that has hardly begun.
    EXPECT_EQ(Coins(), StartingCoins + FreeCoins + FirstVideoCoins);
    EXPECT_EQ(DateTime(Record().GetLastTimeTokenCollected()).Date(), now.Date());
    // The new day begins with its own free row.
    EXPECT_EQ(RowsClaimed(), 0);
    Until("ClaimDailyGift");
}

TEST_F(DailyRewardTest, TheDaysPopupOpensOnceHoweverOftenTheDayIsEntered)
{
    EarlierLaunch([&] {
        // The record says that today is claimed and its popup seen, so the popup can only open for
        // the next date.
        StoreClaim(1, TimeSpan::FromHours(1), true);
        LaunchAtHome(Level);
        // The new day opens the popup by itself, once.
        const DateTime now = AppTime::Get()->CurrentDateTime();
        // Five seconds past midnight, so the date has surely changed.
        Skip((now.Date().AddDays(1) - now).TotalSeconds() + 5);
        RunSeconds(3);
        ASSERT_TRUE(Shows("ClaimDailyGift"));
        Tap("Close");
        RunSeconds(2);

        // Entered again, as each activation of the remote configuration does.
        DEZConfigsUpdater::Instance()->OnRemoteConfigUpdated.Invoke();
        RunSeconds(3);
        EXPECT_FALSE(Shows("ClaimDailyGift"));
        // Home again after a level.
        OpenNextLevel();
        GoHome();
        RunSeconds(3);
        EXPECT_FALSE(Shows("ClaimDailyGift"));
    });
    // A relaunch later the same day.
    StayAway(TimeSpan::FromHours(1));
    // Launched without going straight home, so the popup is looked for both right after the start
    // and once the home screen is reached.
    LaunchGame();
    RunSeconds(5);
    EXPECT_FALSE(Shows("ClaimDailyGift"));
    GoHome();
    RunSeconds(3);
    EXPECT_FALSE(Shows("ClaimDailyGift"));
}

TEST_F(DailyRewardTest, ADayClaimedWholeStaysClaimedThroughARelaunchOnTheSameDay)
{
    EarlierLaunch([&] {
        StoreClaim(0, TimeSpan::FromDays(3));
        LaunchAtHome(Level);
        ClaimWholeDay();
    });
    // The start is at 10:00, so two hours more stay within the same date, and the day must still
    // count as complete.
    StayAway(TimeSpan::FromHours(2));
    LaunchAtHome(Level);
    EXPECT_TRUE(Record().GetRewardClaimedToday());
    EXPECT_EQ(Daily().HomeButton()->GetViewPriority(), DailyRewardsButton::ClaimedPriority);
    Tap("DailyRewardButton");
    Until("DailyNextReward");
}

TEST_F(DailyRewardTest, AGiftClaimedLateInTheEveningLeavesTheNextMorningOpen)
{
    // 10:00 on the 4th; the claim was at 23:59 on the 3rd.
    StoreClaim(4, TimeSpan::FromMinutes(10 * 60 + 1), true);
    LaunchAtHome(Level);
    EXPECT_FALSE(Record().GetRewardClaimedToday());
    EXPECT_EQ(Record().GetCurrentDailyRewardStreak(), 4);
}

TEST_F(DailyRewardTest, AMissedDayEndsTheStreak)
{
    // The claim on the 2nd leaves the 3rd empty, so on the 4th the streak of 5 falls to 0.
    StoreClaim(5, TimeSpan::FromDays(2), true);
    LaunchAtHome(Level);
    EXPECT_FALSE(Record().GetRewardClaimedToday());
    EXPECT_EQ(Record().GetCurrentDailyRewardStreak(), 0);
}

TEST_F(DailyRewardTest, AClockSetBackBeforeTheLastClaimKeepsTodayClaimed)
{
    // A negative span puts the last claim on tomorrow's date, and the stored flag says unclaimed.
    // The game must still treat today as claimed, so turning the clock back doesn't earn the gift
    // again, and the streak of 3 is kept.
    StoreClaim(3, TimeSpan::FromDays(-1));
    LaunchAtHome(Level);
    EXPECT_TRUE(Record().GetRewardClaimedToday());
    EXPECT_EQ(Record().GetCurrentDailyRewardStreak(), 3);
}

TEST_F(DailyRewardTest, APartlyClaimedDayKeepsItsOtherRowsAfterARelaunch)
{
    EarlierLaunch([&] {
        StoreClaim(2, TimeSpan::FromDays(1), true);
        LaunchAtHome(Level);
        ClaimFreeRow();
    });
    // Relaunched on the same date. The row count comes back from Prefs as 1, so the panel goes on
    // with the first video row and the free row isn't paid twice.
    LaunchAtHome(Level);
    EXPECT_FALSE(Record().GetRewardClaimedToday());
    EXPECT_EQ(RowsClaimed(), 1);
    Tap("DailyRewardButton");
    Tap("WatchDailyVideo");
    Tap("FinishAd");
    RunSeconds(1.5);
    EXPECT_EQ(RowsClaimed(), 2);
    EXPECT_EQ(Coins(), StartingCoins + FreeCoins + FirstVideoCoins);
}

TEST_F(DailyRewardTest, WithoutAVideoItSearchesAndStartsTheVideoWhenOneArrives)
{
    StartWithoutVideos();
    Until("Looking for a video…");
    // The search begins with the tap on the row. After DelayForNotFound seconds only the message
    // changes; the search goes on and no row is claimed.
    EXPECT_TRUE(Daily().IsSearching());
    RunSeconds(DailyRewardVideoNotFoundController::DelayForNotFound);
    Until("No video right now. We'll keep looking!");
    EXPECT_EQ(RowsClaimed(), 2);

    SetDevice("ads_no_fill", "false");
    // No second tap on the row is needed: while the search panel is open, the video that arrives
    // starts by itself and pays the third row.
    Tap("FinishAd");
    RunSeconds(1.5);
    EXPECT_EQ(RowsClaimed(), 3);
    EXPECT_FALSE(Daily().IsSearching());
    EXPECT_FALSE(Shows("DailyVideoSearch"));
}

TEST_F(DailyRewardTest, AClosedSearchGoesOnAndOnlyRestoresTheRowsWhenAVideoArrives)
{
    StartWithoutVideos();
    // Closing the panel withdraws the wish to watch but not the search. The video that arrives
    // later must not start over whatever the player is doing; it only brings the row's button
    // back.
    Tap("Ok");
    RunSeconds(5);
    EXPECT_TRUE(Daily().IsSearching());
    SetDevice("ads_no_fill", "false");
    RunUntil([] { return !Daily().IsSearching(); }, "the search to end");
    RunSeconds(1);
    EXPECT_FALSE(Shows("FinishAd"));
    EXPECT_EQ(RowsClaimed(), 2);
    EXPECT_TRUE(Shows("WatchDailyVideo"));
}

TEST_F(DailyRewardTest, ADamagedRecordIsReportedAndTheDayStartsFromTheDefaults)
{
    OpenData();
    // A negative streak makes the record invalid. StoreClaim isn't used, so the key for the first
    // popup is also unset and the check at the end shows that the popup really opened.
    Prefs::SetString(DailyRewardDataManager::KEY_FOR_SAVE, R"({"CurrentDailyRewardsStreak": -4})");
    // Created before the launch, because the record is read and reported while the game starts.
    LogRecorder log;
    LaunchAtHome(Level);
    EXPECT_TRUE(log.Count("DAILY_REWARDS_SAVE_KEY is damaged") > 0);
    EXPECT_EQ(Record().GetCurrentDailyRewardStreak(), 0);
    // The day's popup opened on the defaults.
    EXPECT_EQ(Prefs::GetInt(DailyRewardController::DailyFirstForceKey), 1);
}

/// A stored number of the day that no day could have: a member of the daily record, or the count of rows (no member).
class DailyRewardDamagedValueTest : public DailyRewardTest, public testing::WithParamInterface<DamagedMember>
{
};

// Damages one stored number between two launches of a day with two claimed rows. The damage has to
// be reported exactly once and must not make either of those rows payable again.
TEST_P(DailyRewardDamagedValueTest, IsReportedOnceAndPaysNoRowOfThePartlyClaimedDayAgain)
{
    const DamagedMember& damage = GetParam();
    Options().launch.config = damage.edition;
    EarlierLaunch([&] {
        StoreClaim(2, TimeSpan::FromDays(1), true);
        LaunchAtHome(Level);
        ClaimFreeRow();
        Tap("WatchDailyVideo");
        Tap("FinishAd");
        RunSeconds(1.5);
        ASSERT_EQ(RowsClaimed(), 2);
        // Kept in Prefs so that the later launch can compare its coins with the balance after the
        // two paid rows.
        Prefs::SetInt("coins-claimed", Coins());
    });
    StayAway(TimeSpan::FromHours(1));
    OpenData();
    // An empty member name stands for the row count, which has its own Prefs key outside the JSON
    // record.
    if (!damage.member.empty())
        SetStoredMember(DailyRewardDataManager::KEY_FOR_SAVE, damage.member, damage.value);
    else
        Prefs::SetInt(MultipleDailyRewards::MultipleDailyRewardsSaveKey, static_cast<int>(damage.value));
    const LogRecorder log;
    LaunchAtHome(Level);
    RunSeconds(1);
    EXPECT_EQ(log.Count("is damaged"), 1);
    // The streak survives damage to any other number. It is still 2, since a partly claimed day
    // doesn't raise it.
    if (damage.member != "CurrentDailyRewardsStreak")
        EXPECT_EQ(Record().GetCurrentDailyRewardStreak(), 2);

    Tap("DailyRewardButton");
    RunSeconds(1);
    EXPECT_FALSE(Shows("ClaimDailyGift"));
    // Rows 0 and 1 are the two already paid. The direct calls check that the machine itself
    // refuses them, and not just that the panel hides their buttons.
    Machine().OnClaimGift(0, AppTime::Get()->CurrentDateTime().Ticks());
    Machine().OnClaimGift(1, AppTime::Get()->CurrentDateTime().Ticks());
    RunSeconds(1);
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-claimed"));
    // The count may come back higher than it was, which costs the player rows, but never lower,
    // which would pay them again.
    EXPECT_GE(RowsClaimed(), 2);
    // Counted again after the panel and the calls, so that later reads of the same value don't
    // repeat the report.
    EXPECT_EQ(log.Count("is damaged"), 1);
}

INSTANTIATE_TEST_SUITE_P(Members, DailyRewardDamagedValueTest,
                         testing::ValuesIn(DamagedMembers({"", "CurrentDailyRewardsStreak", "EventEndTime",
                                                           "LastTimeShown", "LastTimeTokenCollected"},
                                                          {-1, -5})),
                         NameOfDamagedMember);

TEST_F(DailyRewardTest, ThePlainMachineGivesAChestOnTheSeventhDayAndThenCountsOn)
{
    // A claim on each of the last six days makes today the cycle's seventh.
    StoreClaim(6, TimeSpan::FromHours(12));
    LaunchAtHome(Level);
    // Changed after the launch, so the controller already on the home screen keeps its video rows
    // and only the one built next gets the plain machine.
    GameConfiguration::Get().dailyProperties.As<DailyRewardProperties>()->dailyRewardMachine =
        DailyRewardMachineKind::Plain;
    const auto plain = BuildDailyReward(Kit::Canvas("PlainDaily", Kit::Layer::Popups), World::Find<HomeScreenPanel>())
                           .As<DailyRewardController>();
    // Only on the home screen, beside the daily reward that the game has already.
    plain->GetProperties()->resultsButtonTemplate = {};
    plain->Initialise(DuriRadiDurozavView::Get()->GetHomeButtonScreenManager(), nullptr);
    RunSeconds(1);

    const auto& machine = *plain->Machine().As<DailyRewardMachine>();
    // Day numbers count from 0 within a cycle of seven, so 6 is the day that the panel calls DAY
    // 7.
    EXPECT_EQ(machine.TodayDayNumber(), 6);
    EXPECT_EQ(plain->HomeButton()->GetButtonIcon(), Kit::Art("icons/level_chest").sprite);
    plain->OnShowButtonClick();
    Until("DAY 7");
    const int coins = Coins();
    Tap("ClaimDailyGift");
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins + 150);
    // The plain machine has a single gift a day, so one claim completes the day and raises the
    // streak from 6 to 7.
    EXPECT_EQ(plain->Record().GetCurrentDailyRewardStreak(), 7);
    EXPECT_TRUE(Shows("Come back tomorrow for more!"));
    // A second tap, or a late call for the claim, pays nothing.
    plain->Machine().As<DailyRewardMachine>()->OnClaimGift(AppTime::Get()->CurrentDateTime().Ticks());
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_EQ(plain->Record().GetCurrentDailyRewardStreak(), 7);

    GoHome();
    // A day of 86400 seconds leads to the next date with the streak intact.
    Skip(86400);
    RunSeconds(1);
    // Seven claims close the cycle and the position returns to 0, with the plain gift icon in
    // place of the chest. The labels go on counting, so the second cycle runs from DAY 8 to DAY
    // 14.
    EXPECT_EQ(machine.TodayDayNumber(), 0);
    EXPECT_EQ(plain->HomeButton()->GetButtonIcon(), Kit::Art("icons/gift").sprite);
    plain->OnShowButtonClick();
    Until("DAY 8");
    Until("DAY 14");
}

TEST_F(DailyRewardTest, OnceSeenTheDailyPopupTakesItsPlaceFromThePlayersSegment)
{
    // StoreClaim marks the popup as seen, which is what lets the segment decide its priority.
    StoreClaim(3, TimeSpan::FromDays(1));
    LaunchAtHome(Level);
    // A segment that leaves the daily gift out keeps its popup out of the queue; the button still opens it.
    for (EngagementCategory& category :
         DataManager::Get()->GetPlayerCategorization().engagementCategorization.categories)
        std::erase(category.challengesCategoriesByPriority, ChallengeCategory::DAILY_REWARD);
    EXPECT_EQ(Daily().Priority(), -1);
    Tap("DailyRewardButton");
    Until("ClaimDailyGift");

    // Before the first showing the popup comes first, whatever the segment.
    Prefs::SetInt(DailyRewardController::DailyFirstForceKey, 0);
    EXPECT_EQ(Daily().Priority(), 0);
}

TEST_F(DailyRewardTest, AClockMovedAheadAndBackOpensThePopupOnTheNextNewDay)
{
    StoreClaim(1, TimeSpan::FromHours(1), true);
    LaunchAtHome(Level);
    AppTime& clock = *AppTime::Get();
    // Moving the clock opens the popup for tomorrow's date, and that date is then stored as the
    // last one shown.
    clock.MoveByDay(1);
    RunSeconds(3);
    ASSERT_TRUE(Shows("ClaimDailyGift"));
    Tap("Close");
    RunSeconds(2);

    // Back on the live clock, as the overlay's reset puts it, the day is one whose popup has shown.
    clock.SetUseDebugValuesDate(false);
    RunSeconds(3);
    EXPECT_FALSE(Shows("ClaimDailyGift"));

    // The date that the clock reached ahead comes again, as a new day.
    const DateTime now = clock.CurrentDateTime();
    // Stops five seconds short of midnight and then runs across it. The record has already seen
    // this date, so the popup opens only if going back to the live clock also took the stored date
    // back.
    Skip((now.Date().AddDays(1) - now).TotalSeconds() - 5);
    RunSeconds(10);
    EXPECT_TRUE(Shows("ClaimDailyGift"));
}

/// The ways in which a running game meets a new day.
enum class NewDay
{
    ClockRunsPastMidnight,
    ClockMovedByADay,
    ClockMovedByAnHourPastMidnight,
};

class DailyRewardNewDays : public DailyRewardTest, public testing::WithParamInterface<NewDay>
{
};

TEST_P(DailyRewardNewDays, ThePopupOpensByItselfOnEachNewDayOfOneSession)
{
    // Late in the evening, with today's popup seen and its free row claimed.
    Options().now = Options().now.Date() + TimeSpan::FromHours(23.5);
    StoreClaim(1, TimeSpan::FromHours(1), true);
    LaunchAtHome(Level);
    // Two days in one session, because the second shows that the first popup left nothing behind
    // that stops the next.
    for (int day = 1; day <= 2; ++day)
    {
        const DateTime now = AppTime::Get()->CurrentDateTime();
        const double toMidnight = (now.Date().AddDays(1) - now).TotalSeconds();
        switch (GetParam())
        {
        case NewDay::ClockRunsPastMidnight:
            Skip(toMidnight - 5);
            RunSeconds(10);
            break;
        case NewDay::ClockMovedByADay:
            AppTime::Get()->MoveByDay(1);
            break;
        case NewDay::ClockMovedByAnHourPastMidnight:
            // With half an hour left, one hour ahead lands at about 00:30 on the next date. The
            // jump is much shorter than a day, so only a comparison of dates notices it.
            Skip(toMidnight - 1800);
            RunSeconds(1);
            AppTime::Get()->MoveByHour(1);
            break;
        }
        RunSeconds(3);
        ASSERT_TRUE(Shows("ClaimDailyGift")) << "new day " << day;
        const int coins = Coins();
        Tap("ClaimDailyGift");
        RunSeconds(2);
        // The free row pays 20 coins on each new day, which shows that the row count was reset
        // along with the popup.
        EXPECT_EQ(Coins(), coins + FreeCoins) << "new day " << day;
        Tap("Close");
        RunSeconds(2);
        EXPECT_FALSE(Record().GetFirstTimeShowing());
    }
}

// The empty first argument leaves the suite without a prefix, and without a name generator the
// cases are numbered from 0 in the order given.
INSTANTIATE_TEST_SUITE_P(, DailyRewardNewDays,
                         testing::Values(NewDay::ClockRunsPastMidnight, NewDay::ClockMovedByADay,
                                         NewDay::ClockMovedByAnHourPastMidnight));

}

}
