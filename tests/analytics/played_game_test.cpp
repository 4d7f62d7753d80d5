/*
 * Plays the game through its buttons on a simulated device and then checks what the analytics
 * services were sent. A test first writes the device file, the remote configuration or the
 * preferences, because the launch has to find them in place. It then launches, wins or loses
 * levels and taps through videos and purchases. The checks read the journal by service name, so
 * the same play can be compared between services.
 */
#include "analytics_test.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace Tumbletile
{
namespace
{

using namespace testing;

/// What the whole game leaves in the journal.
class PlayedGame : public GameTest
{
protected:
    void SetRemote(std::string_view json) { DataFolder::Write("remote_config.json", json); }

    // Makes one launch, so a test that needs several wraps the earlier ones in EarlierLaunch.
    void LaunchAndWin(int levels)
    {
        LaunchGame();
        Play(levels);
    }
};

// Eight wins, a loss on level 9, a revival by video and one more win make nine successes and one
// failure. The purchase that follows is therefore reported with level 10.
TEST_F(PlayedGame, AFirstLaunchReportsItsWholeStory)
{
    // The part of the campaign name after "UACAT" is expected back as the ua_cat property, here
    // "puzzle".
    DataFolder::Write("device.json", R"({"country": "US", "attribution_campaign": "spring-UACATpuzzle"})");
    LaunchAndWin(8);
    Lose();
    Tap("ReviveVideo");
    Tap("MessageConfirm");
    Tap("FinishAd");
    Play(1);
    GoHome();
    for (const char* button : {"StoreTab", "Buy_beginner", "SheetBuy", "PurchaseOk"})
        Tap(button);

    EXPECT_THAT(AllParametersOf("firebase", "zq_targeted_ads"), ElementsAre(R"({"type":"consent"})"));
    EXPECT_THAT(AllParametersOf("firebase", "zq_app_launch"), ElementsAre(R"({"internet":"wifi","number":1})"));
    EXPECT_THAT(AllParametersOf("firebase", "zq_attribution"),
                ElementsAre(R"({"media_source":"example_network","campaign":"spring-UACATpuzzle"})"));
    EXPECT_EQ(PropertyOf("firebase", "ua_cat").AsString(), "puzzle");

    const auto starts = AllParametersOf("firebase", "zq_level_start");
    // Stops the test before starts[0] is read from a list that could be empty.
    ASSERT_GE(starts.size(), 9u);
    EXPECT_THAT(starts[0],
                StartsWith(R"({"level_index":"1","ref_level_index":"0","lives_remaining":5,"booster1_used":0,)"));
    // These are the long forms, with 12 and 22 parameters. The ad-funded edition below sends 7 and
    // 17.
    EXPECT_EQ(ParametersOf("firebase", "zq_level_start").Size(), 12u);
    EXPECT_EQ(ParametersOf("firebase", "zq_level_end").Size(), 22u);
    const auto ends = AllParametersOf("firebase", "zq_level_end");
    EXPECT_THAT(ends, Contains(HasSubstr(R"("end_reason":"success")")).Times(9));
    EXPECT_THAT(ends, Contains(AllOf(StartsWith(R"({"level_index":"9")"), HasSubstr(R"("end_reason":"failed_bar")"))));
    EXPECT_EQ(AllParametersOf("facebook", "zq_level_end").size(), ends.size());

    EXPECT_THAT(AllParametersOf("firebase", "zq_ads"),
                Contains(R"({"type":"rewarded","event":"close","screen":"revive","mode":"default"})").Times(1));
    EXPECT_THAT(Sent("appsflyer"), Contains("rewarded_ad_watched").Times(1));

    // The two services get different amounts for one purchase. The price 1990000 is 1.99 times a
    // million, while af_revenue is 1.393, which is 0.7 times 1.99.
    EXPECT_THAT(AllParametersOf("firebase", "zq_iap_purchased"),
                ElementsAre(R"({"level_index":"10","product_id":"beginner","origin":"Menu","store_type":"full",)"
                            R"("currency":"USD","price":1990000})"));
    EXPECT_THAT(
        AllParametersOf("appsflyer", "af_purchase"),
        ElementsAre(R"({"af_currency":"USD","af_revenue":"1.393","af_quantity":"1","af_content_id":"beginner"})"));
    EXPECT_EQ(PropertyOf("firebase", "iap_cat").AsString(), "before_limit");

    // A handled error would leave the events above intact, so the crash journal is searched for it
    // too. With no reports the loop has nothing to check and passes.
    for (const Json& report : Device::Journal::Read("crash_reports"))
        EXPECT_NE(report["kind"].AsString(), "non_fatal") << report.ToString();
}

// Starts straight at level 9 and loses, so the revival video is the only one played and each of
// its steps has exactly one record.
TEST_F(PlayedGame, TheAdFundedEditionSendsTheShortFormsAndEachStepOfAVideo)
{
    Options().launch.config = GameConfig::Ad;
    // The data is opened before the preference is written, and both come before the launch, which
    // takes its level from it. The value 9 shows up below as level_index 9 and ref_level_index 8.
    OpenData();
    Prefs::SetInt("game-data", 9);
    LaunchGame();
    Lose();
    Tap("ReviveVideo");
    Tap("FinishAd");
    Gone("ReviveVideo");

    EXPECT_EQ(ParametersOf("firebase", "zq_level_start").Size(), 7u);
    EXPECT_EQ(ParametersOf("firebase", "zq_level_end").Size(), 17u);
    // The prefix has no closing brace, so each step can add its own parameters. The display step
    // adds none and just closes the object.
    const std::string video = R"({"origin":"revive","level_index":"9","ref_level_index":"8")";
    EXPECT_THAT(AllParametersOf("firebase", "zq_rewarded_start"), ElementsAre(video + R"(,"has_internet":"true"})"));
    EXPECT_THAT(AllParametersOf("firebase", "zq_rewarded_display"), ElementsAre(video + "}"));
    EXPECT_THAT(AllParametersOf("firebase", "zq_rewarded_end"), ElementsAre(video + R"(,"type":"normal"})"));
}

// The first launch has one win, which stays below the minimum of 2, so nothing may fire yet. The
// second launch takes the count to 2 and ends in a kill, so both the count and the mark that the
// rule has fired must survive without an orderly exit. If the mark were lost, the third launch
// would send the event again.
TEST_F(PlayedGame, ARemoteRuleFiresOnceAcrossRelaunches)
{
    SetRemote(R"({"custom_events_config": {"Conditions": [
        {"Name": "Two_Ends", "Limit": {}, "Conditions": [[{"Metric": "EndGameScreen", "MinValue": 2}]]}]}})");
    EarlierLaunch([&] { LaunchAndWin(1); });
    EXPECT_THAT(Sent("firebase"), Not(Contains("Two_Ends")));
    EarlierLaunch([&] { LaunchAndWin(1); }, Ending::Kill);
    LaunchAndWin(1);

    for (const char* service : {"firebase", "facebook", "appsflyer"})
        EXPECT_THAT(Sent(service), Contains("Two_Ends").Times(1)) << service;
}

// With a single launch, Open_Above passes its lower limit of 0.5, and its bounds of -2 count as
// absent. Fraction_Above needs 1.5 launches and must stay silent, which shows that 1.5 is not cut
// down to 1. The text "Infinity" works as an upper bound that is never reached, and "NaN" is a
// bound that nothing meets.
TEST_F(PlayedGame, RuleBoundsAreTakenAsAnyNumberAndZeroOrLessIsNoBound)
{
    SetRemote(R"({"custom_events_config": {"Conditions": [
        {"Name": "Open_Above", "Limit": {"Metric": "Launches", "MinValue": 0.5, "MaxValue": -2},
         "Conditions": [[{"Metric": "EndGameScreen", "MinValue": -2, "MaxValue": 3e38}]]},
        {"Name": "Fraction_Above", "Limit": {}, "Conditions": [[{"Metric": "Launches", "MinValue": 1.5}]]},
        {"Name": "Infinite_Above", "Limit": {}, "Conditions": [[{"Metric": "Launches", "MaxValue": "Infinity"}]]},
        {"Name": "Not_A_Number", "Limit": {}, "Conditions": [[{"Metric": "Launches", "MinValue": "NaN"}]]}]}})");
    LaunchAndWin(1);
    EXPECT_THAT(Sent("firebase"), AllOf(Contains("Open_Above").Times(1), Contains("Infinite_Above").Times(1),
                                        Not(Contains("Fraction_Above")), Not(Contains("Not_A_Number"))));
    // The odd bounds must not be reported as a broken configuration either. The journal file may
    // not exist, and then the empty text passes.
    EXPECT_THAT(DataFolder::Read("journal/crash_reports.jsonl").value_or(""), Not(HasSubstr("custom_events_config")));
}

TEST_F(PlayedGame, AnIgnoredGroupLeavesTheOthers)
{
    SetRemote(R"({"analytics_config": {"IgnoreGroups": ["game"]}})");
    LaunchAndWin(1);
    // Losing the focus produces zq_app_minimize, an event outside the ignored group, which shows
    // that the service itself still receives events.
    SetFocus(false);
    EXPECT_THAT(Sent("firebase"), AllOf(Not(Contains("zq_level_end")), Contains("zq_app_minimize")));
}

TEST_F(PlayedGame, ADeviceThatIsSampledOutStillSaysSo)
{
    SetRemote(R"({"game_analytics_sample_rate": 0.56})");
    OpenData();
    // The stored value of 0.57 lies just above the rate of 0.56, so the device falls outside the
    // sample. Writing it beforehand makes the outcome fixed instead of random.
    Prefs::SetFloat("game_analytics_sample_rate", 0.57f);
    LaunchAndWin(1);
    EXPECT_THAT(Sent("firebase"), AllOf(Not(Contains("zq_level_end")), Contains("zq_app_launch")));
    EXPECT_EQ(PropertyOf("firebase", "game_analytics_sampling").AsString(), "False");
}

// Two services fail from the start, and the game must still get through six levels. Facebook then
// has at least one level end for each of them.
TEST_F(PlayedGame, FailingServicesCostNeitherThePlayerNorTheOtherService)
{
    DataFolder::Write("device.json", R"({"firebase_fails": true, "appsflyer_fails": true})");
    // Far enough for a default rule and for the footer's revenue, which bypass the manager.
    LaunchAndWin(6);
    SetFocus(false);
    EXPECT_THAT(Sent("firebase"), IsEmpty());
    EXPECT_THAT(Sent("facebook"), Contains("zq_level_end").Times(Ge(6)));
}

}
}
