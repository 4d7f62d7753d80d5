/*
 * Tests the Skarvet service inside the whole game, from the device's settings to the packages that
 * reach a local collector. SetDevice or a written device file supplies keys and endpoint before
 * LaunchGame, which switches the service on. The tests then play, buy or queue events, and wait
 * until the client is idle and the collector has what they expect. Several of them use
 * EarlierLaunch to end one run and check what the next one makes of the data left behind.
 */
#include "analytics/skarvet/skarvet.h"
#include "analytics/skarvet/skarvet_collector.h"
#include "analytics/skarvet/skarvet_mainlib_initializer.h"
#include "app_core/events/event_manager.h"
#include "engine/storage/data_folder.h"
#include "foundation/cache/data_cache.h"
#include "store/store_test.h"

namespace Tumbletile
{
namespace
{

// The collector belongs to the fixture and not to a launch, so it keeps its packages when a test
// relaunches the game.
class SkarvetGameTest : public StoreTest
{
protected:
    /// The device's settings that switch the service on, and send to the collector.
    std::string Settings(const std::string& endpoint, bool isTestDevice = false) const
    {
        // Doubled braces are the format's way of writing a single one. The last value goes in
        // without quotes, so that JSON reads it as a boolean.
        return Format(R"({{"skarvet_api_key": "{0}", "skarvet_hmac_key": "{1}", "skarvet_endpoint": "{2}", )"
                      R"("test_device": {3}}})",
                      SkarvetCollector::ApiKey, SkarvetCollector::HmacKey, endpoint, isTestDevice ? "true" : "false");
    }

    static bool IsIdle() { return Skarvet::Instance().QueuedCount() + Skarvet::Instance().InFlightCount() == 0; }

    /// All that the game wrote to its log and its journals.
    static std::string LogsAndJournals()
    {
        // A file that does not exist counts as empty text, so the search also works when a run
        // wrote no log.
        std::string text = DataFolder::Read("game.log").value_or("");
        for (const std::string& journal : DataFolder::List("journal"))
            text += DataFolder::Read(journal).value_or("");
        return text;
    }

    SkarvetCollector collector;
};

TEST_F(SkarvetGameTest, ANewPlayersLevelsPurchaseAdsAndSessionsArriveSignedAndNoSecretIsLogged)
{
    // A test device logs everything, and so the whole of each package.
    SetDevice(Settings(collector.Url(), true));
    LaunchGame();
    Play(2);
    GoHome();
    // The purchase needs the market, which becomes ready some time after the launch.
    RunUntil(StoreUtility::IsReady, "the market");
    Tap("StoreTab");
    Buy("Buy_coins_1");
    GoHome();
    // The amount of 1500 is expected back as a value of 1.5. This one call accounts for both the
    // "interstitial" and the "ad_revenue" record checked below.
    EventManager::Instance().EmitAdPaidEvent(ZQAdType::MediumRect, 1500, "USD", "house");
    SetFocus(false);
    SetFocus(true);

    const std::vector<std::string> types = {"ad_revenue",      "client_init", "client_init_extended",
                                            "in_app_purchase", "init",        "interstitial",
                                            "match",           "match_start", "session"};
    // Idle alone is not enough, since the client is also idle between two events. The wait ends
    // when nothing is pending and each listed type has arrived at least once.
    ASSERT_TRUE(RunUntilReal(*this, [&] {
        return IsIdle() &&
               std::ranges::all_of(types, [&](const auto& type) { return !collector.EventsOf(type).empty(); });
    }));
    EXPECT_EQ(collector.CountOf(400), 0);

    const Json clientInit = collector.EventsOf("client_init").at(0);
    EXPECT_EQ(clientInit.At("platform").AsString(), "android");
    EXPECT_EQ(clientInit.At("device_language").AsString(), "en");
    EXPECT_EQ(clientInit.At("advertising_tracking_enabled").AsBool(), true);
    // A UUID written with its hyphens has 36 characters.
    EXPECT_EQ(clientInit.At("device_id").AsString().size(), 36);
    EXPECT_TRUE(clientInit.At("timezone").AsString().starts_with("GMT"));

    const std::vector<Json> starts = collector.EventsOf("match_start");
    ASSERT_GE(starts.size(), 2);
    EXPECT_EQ(starts.at(0).At("game_mode").AsString(), "Default");
    // The bound is one hour in milliseconds. A time counted from the epoch instead of from the
    // start of play would be far above it.
    EXPECT_LT(starts.at(0).At("user_engagement_time_ms").AsInt64(), 3'600'000);
    EXPECT_GE(collector.EventsOf("match").size(), 2);

    const Json purchase = collector.EventsOf("in_app_purchase").at(0);
    EXPECT_EQ(purchase.At("product_sub_family").AsString(), "store");
    EXPECT_EQ(purchase.At("level_index").AsInt(), 2);
    const std::string receipt = purchase.At("receipt").AsString();
    // The receipt is searched for in the logs below. An empty text is found in any string, so that
    // search would mean nothing without this check.
    EXPECT_FALSE(receipt.empty());

    const Json impression = collector.EventsOf("interstitial").at(0);
    EXPECT_EQ(impression.At("type").AsString(), "native");
    EXPECT_EQ(impression.At("value").AsDouble(), 1.5);
    EXPECT_EQ(collector.EventsOf("ad_revenue").at(0).At("ad_type").AsString(), "MediumRect");

    const std::string logs = LogsAndJournals();
    // Proves first that packages were logged at all. Without it, the search for secrets would also
    // pass on a log that says nothing about them.
    EXPECT_NE(logs.find("Skarvet: Event package is"), std::string::npos);
    for (const std::string_view secret :
         {SkarvetCollector::ApiKey, SkarvetCollector::HmacKey, std::string_view(receipt)})
        EXPECT_EQ(logs.find(secret), std::string::npos) << secret;
}

// The endpoint is set but the keys are not, which must be enough to keep the service off. Ten
// seconds leave time for a tick, so a running client would have sent something.
TEST_F(SkarvetGameTest, WithoutKeysTheServiceStaysSilentlyOff)
{
    SetDevice(Format(R"({{"skarvet_endpoint": "{0}"}})", collector.Url()));
    LaunchGame();
    Play(1);
    RunSeconds(10);
    EXPECT_FALSE(Skarvet::Instance().IsSetup());
    EXPECT_TRUE(collector.Requests().empty());
    EXPECT_EQ(LogsAndJournals().find("Skarvet: "), std::string::npos);
}

// The 30 probes are more than one package holds, so the saved queue must bring back several
// packages' worth.
TEST_F(SkarvetGameTest, EventsQueuedBeforeAKillArriveOnceAfterTheRelaunch)
{
    EarlierLaunch(
        [&] {
            // Nothing listens at this address, so the events wait.
            const std::string closed = LoopbackServer(LoopbackServer::Reply{}).Url("");
            SetDevice(Settings(closed));
            LaunchGame();
            GoHome();
            for (int number = 0; number < 30; ++number)
                Skarvet::Instance().Queue("probe", "{\"n\":" + std::to_string(number) + "}");
            // Lets the client try and fail at the closed address, so the kill comes after events
            // have gone back to the queue.
            RunSeconds(12);
        },
        Ending::Kill);
    // The data is opened again for the new run, and the device file then points to the live
    // collector before the launch reads it.
    OpenData();
    DataFolder::Write("device.json", Settings(collector.Url()));
    LaunchGame();
    ASSERT_TRUE(RunUntilReal(*this, [&] { return IsIdle() && collector.EventsOf("probe").size() >= 30; }));
    std::vector<int> numbers;
    for (const Json& probe : collector.EventsOf("probe"))
        numbers.push_back(probe.At("n").AsInt());
    // The order of arrival does not matter here. Sorted, the list must equal 0 to 29, which rules
    // out both a lost and a repeated probe.
    std::ranges::sort(numbers);
    std::vector<int> expected(30);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(numbers, expected);
}

// The client cannot know whether an unanswered package was taken, so it has to send it again after
// the relaunch. A repeat is acceptable and a loss is not, which is why the wait asks for at least
// one probe and not exactly one.
TEST_F(SkarvetGameTest, APackageInFlightAtAKillArrivesAtLeastOnceAfterTheRelaunch)
{
    EarlierLaunch(
        [&] {
            // This collector exists only during the first run and leaves the package unanswered.
            // The probe that is checked at the end comes from the fixture's own collector.
            SkarvetCollector hanging;
            hanging.Answer(200, "{}", true);
            SetDevice(Settings(hanging.Url()));
            LaunchGame();
            GoHome();
            Skarvet::Instance().Queue("probe", R"({"n":7})");
            ASSERT_TRUE(RunUntilReal(*this, [&] { return Skarvet::Instance().InFlightCount() > 0; }));
            // Two more frames give the client time to save the package that is in flight before
            // the kill.
            RunFrames(2);
        },
        Ending::Kill);
    OpenData();
    DataFolder::Write("device.json", Settings(collector.Url()));
    LaunchGame();
    ASSERT_TRUE(RunUntilReal(*this, [&] { return IsIdle() && !collector.EventsOf("probe").empty(); }));
    EXPECT_EQ(collector.EventsOf("probe").at(0).At("n").AsInt(), 7);
}

TEST_F(SkarvetGameTest, RemoteConfigurationSwitchesTheServiceOffFromTheNextLaunchOn)
{
    EarlierLaunch([&] {
        SetDevice(Settings(collector.Url()));
        // The value is itself JSON held in a string, hence the escaped quotes inside it.
        DataFolder::Write("remote_config.json", R"({"SkarvetData": "{\"ShouldInitialize\": false}"})");
        LaunchGame();
        GoHome();
        // The switch arrives too late for the run that receives it, so the service is still on
        // here. The 0 in the cache is what the next launch goes by.
        EXPECT_TRUE(SkarvetMainlibInitializer::IsInitialized());
        EXPECT_EQ(DataCache::GetInt(SkarvetMainlibInitializer::ShouldInitializeKey), 0);
        EXPECT_EQ(DataCache::GetInt(SkarvetMainlibInitializer::EnvironmentKey), 1);
    });
    LaunchGame();
    GoHome();
    EXPECT_FALSE(SkarvetMainlibInitializer::IsInitialized());
    EXPECT_FALSE(Skarvet::Instance().IsSetup());
}

}
}
