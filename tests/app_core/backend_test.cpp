/*
 * Drives the remote configuration, crash reporting, installation ids, breadcrumbs, the test-device
 * check and the hang watchdog against a simulated backend, and judges them by the values they
 * serve and the reports they leave. A test first prepares device settings, stored prefs and
 * listeners, since StartBackend brings the services up with the given text as the remote values;
 * Fetch then replaces those values while the game runs. The switches in Device::Settings make a
 * single service fail or answer slowly. Results are read back through CrashReports, by kind and
 * key in the order of writing, and through counted log lines.
 */
#include "app_core/backend/breadcrumbs_controller.h"
#include "app_core/backend/firebase_core.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/backend/firebase_installations.h"
#include "app_core/backend/remote_config.h"
#include "app_core/backend/remote_config_defaults.h"
#include "app_core/watchdog/anr_watch_cat_controller.h"
#include "debug/test_device/test_device.h"
#include "device/backend/crash_reporter.h"
#include "device/settings.h"
#include "device/system_info.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "platform/consent/consent_manager.h"
#include "runtime/json.h"
#include "support/game_backend_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace Tumbletile
{

namespace
{

using testing::ElementsAre;

class RemoteConfigTest : public BackendTest
{
protected:
    // Bound when the fixture is built, before StartBackend, so a test can ask for values and add
    // listeners while no backend is there yet.
    IRemoteConfig& remote = RemoteConfig::Instance();
};

// BreadcrumbsConfig is not among the fetched keys, so its source is the default even after the
// fetch, while InventoryConfig, which is fetched, changes its source to RemoteValue.
TEST_F(RemoteConfigTest, AsynchronousReadsWaitForTheDefaultsAndFetchedValuesLieOverThem)
{
    const auto early = remote.GetValueAsync("BreadcrumbsConfig");
    RunSeconds(1);
    // A second of frames without a backend must leave the read open; finishing it early would hand
    // out a value before the defaults are known.
    EXPECT_FALSE(early.IsDone());

    StartBackend(R"({"InventoryConfig": "x", "flag": true, "count": 3, "ratio": "0.5"})");
    EXPECT_EQ(early.Result().source, Device::ValueSource::DefaultValue);
    EXPECT_EQ(remote.Status(), RemoteConfigStatus::Fetched);
    EXPECT_EQ(remote["InventoryConfig"].source, Device::ValueSource::RemoteValue);
    // The getter decides the form: the number 3 reads as a long, the quoted 0.5 as a double, and a
    // key that nobody knows gives 0 instead of an error.
    EXPECT_TRUE(remote.GetBoolean("flag"));
    EXPECT_EQ(remote.GetLongAsync("count").Result(), 3);
    EXPECT_EQ(remote.GetDouble("ratio"), 0.5);
    EXPECT_EQ(remote.GetLong("unknown"), 0);
    // A shipped default that is text reads as the text itself, not as its JSON.
    EXPECT_EQ(remote.GetString("variation_id"), "0");
    // Unlike an unknown key, a known one whose text does not fit the getter throws: 3 is no
    // boolean.
    EXPECT_THROW(remote.GetBoolean("count"), FormatException);
}

TEST_F(RemoteConfigTest, EachFailureEndsInItsStatusKeepsTheOldValuesAndIsAnnounced)
{
    // Gives n a good value first, so that each later failure has something to lose.
    StartBackend(R"({"n": 1})");
    Device::Settings::Set("online", false);
    Fetch(R"({"n": 2})");
    EXPECT_EQ(remote.Status(), RemoteConfigStatus::FetchingError);

    // The device has to be online again, or the next fetch would end in FetchingError as before
    // and not get as far as the activation.
    Device::Settings::Set("online", true);
    Device::Settings::Set("remote_activation_fails", true);
    Fetch(R"({"n": 3})");
    EXPECT_EQ(remote.Status(), RemoteConfigStatus::ActivationError);
    // Neither 2 nor 3 has replaced the 1: a value that was fetched but not activated does not
    // reach the getters.
    EXPECT_EQ(remote.GetLong("n"), 1);
}

TEST_F(RemoteConfigTest, AReaderThatFailsKeepsNoOtherFromTheNewValues)
{
    std::vector<std::int64_t> heard;
    // The failing listener is added first, so the second one hears of the values only if the event
    // goes on after an exception.
    remote.OnConfigFetched.Add([] { throw Exception("unreadable"); });
    remote.OnConfigFetched.Add([&] { heard.push_back(remote.GetLong("n")); });
    StartBackend(R"({"n": 4})");
    EXPECT_THAT(heard, ElementsAre(4));
    // The exception is not swallowed either: it turns up once among the uncaught ones.
    EXPECT_EQ(TakeUncaught().size(), 1u);
}

TEST_F(RemoteConfigTest, AnInvalidFileGivesOneLineAndTheDefaultsAndIsNotCached)
{
    StartBackend("{ not json");
    EXPECT_EQ(log.Count("remote_config.json"), 1);
    EXPECT_EQ(remote["InventoryConfig"].source, Device::ValueSource::DefaultValue);

    // Writes the remote values straight into the file and asks again. Had the broken answer been
    // cached, this request could be met from the cache and n would read 0 instead of 1.
    DataFolder::Write("remote_config.json", R"({"n": 1})");
    remote.BringOnlineAsync();
    RunSeconds(1);
    EXPECT_EQ(remote.GetLong("n"), 1);
}

TEST_F(RemoteConfigTest, AFailingDependencyCheckAndRefusedDefaultsDoNotHoldTheGameUp)
{
    // Both failures are set before the start, because the dependency check and the setting of the
    // defaults belong to it.
    Device::Settings::Set("dependency_check_fails", true);
    Device::Settings::Set("remote_defaults_fail", true);
    StartBackend();

    EXPECT_TRUE(FirebaseCore::Instance().CanProceedToGameplay());
    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    // With the defaults refused and nothing fetched for it, the key reads as empty text, so
    // readers have to cope with an empty configuration.
    EXPECT_EQ(remote.GetString("BreadcrumbsConfig"), "");
}

TEST_F(RemoteConfigTest, AnUnreadableRecordWarnsUnderItsTag)
{
    // The outer JSON is valid and the fetch succeeds; only the text held by "broken" is cut short,
    // so the fault shows first in Deserialize.
    StartBackend(R"({"broken": "{"})");
    EXPECT_FALSE(remote.Deserialize<DataCache::IdsList>("missing"));
    EXPECT_FALSE(remote.Deserialize<DataCache::IdsList>("broken", "ADS"));
    // Both failures give an empty result and a log line. The first call names no tag and is filed
    // under NOTAG, the second under the ADS it passed.
    EXPECT_THAT(CrashReports("log"),
                ElementsAre("[NOTAG] Key `missing` not found or contents empty.",
                            testing::StartsWith("[ADS] Error deserializing RC value for broken: ")));
}

TEST_F(RemoteConfigTest, DefaultsComeFromListsOfEqualLengthOrFromJson)
{
    // A key listed twice keeps its later value.
    EXPECT_EQ(RemoteConfigDefaults({"k", "k"}, {"1", "2"}).Defaults().at("k"), "2");
    // Three keys with two values give no defaults at all, not the two pairs that could be made: a
    // shift between the lists would put values under the wrong keys.
    EXPECT_TRUE(RemoteConfigDefaults({"a", "b", "c"}, {"1", "2"}).Defaults().empty());
    EXPECT_EQ(log.Count("Keys count:3, values count:2"), 1);
    // Entries read from JSON keep their JSON text, so the string t is held with its quotes.
    EXPECT_EQ(FromJsonText<RemoteConfigDefaultsJson>(R"({"s": "t"})").entries.at("s"), R"("t")");
}

TEST_F(RemoteConfigTest, EveryRangeNamesAKeyWithADefaultThatKeepsToIt)
{
    const RemoteConfigDefaults& defaults = *RemoteConfigDefaults::Instance();
    // Stands in for a rule's access to other keys and throws, which proves that the answer for
    // variation_id comes from its own value alone.
    const auto unread = [](std::string_view) -> std::string { throw Exception("a rule read a key it does not name"); };
    // Without this an empty table would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(defaults.Ranges().Keys().empty());
    for (const std::string& key : defaults.Ranges().Keys())
    {
        ASSERT_TRUE(defaults.Defaults().contains(key)) << key;
        // A rule may compare its value with that of another key, as the no-ads products are looked
        // up in StoreConfig, so the defaults are checked against each other too.
        const auto read = [&](std::string_view other) { return defaults.Defaults().at(std::string(other)); };
        EXPECT_EQ(defaults.Ranges().Fault(key, defaults.Defaults().at(key), read), std::nullopt) << key;
    }
    EXPECT_EQ(defaults.Ranges().Fault("variation_id", "-1", unread), std::nullopt);
}

TEST_F(RemoteConfigTest, AValueOutOfItsRangeIsReportedOnceAndItsKeyKeepsItsDefault)
{
    // Five of these seven values break a rule: the multiplier, StoreConfig, the no-ads products,
    // AdsConfig and VipConfig. The interval of 20 is within its range, and the starting level is
    // left to its reader.
    StartBackend(R"({"DEZ_time_multiplier": 2147483647, "DEZ_lives_regeneration_interval": 20,
        "StoreConfig": {"Assortments": [{"AssortmentId": "main", "Products": [
            {"ProductId": "coins_1", "Items": [{"ItemId": "coins", "Count": -300}]}]}]},
        "DEZ_no_ads_products": {"NoAdsProductId": "no_ads", "NoAdsWithCoinsProductId": "unknown"},
        "AdsConfig": {"InterstitialProbabilities": {"level_end": 1e30}}, "DEZ_ads_starting_level": 7,
        "VipConfig": {"VipOneYearProductId": "vip_forever"}})");
    EXPECT_EQ(remote.Status(), RemoteConfigStatus::Fetched);
    // A value of another form than the rule's is for its reader to refuse.
    EXPECT_EQ(remote.GetString("DEZ_ads_starting_level"), "7");
    EXPECT_EQ(remote["DEZ_time_multiplier"].text, "1");
    EXPECT_EQ(remote["DEZ_time_multiplier"].source, Device::ValueSource::DefaultValue);
    EXPECT_EQ(remote.GetLong("DEZ_lives_regeneration_interval"), 20);
    // A key is taken or refused whole: one bad count deep inside StoreConfig brings back the
    // entire default, not a store without that product.
    EXPECT_EQ(remote.GetString("StoreConfig"), RemoteConfigDefaults::Instance()->Defaults().at("StoreConfig"));
    EXPECT_EQ(remote.GetString("DEZ_no_ads_products"),
              RemoteConfigDefaults::Instance()->Defaults().at("DEZ_no_ads_products"));
    EXPECT_EQ(remote["AdsConfig"].source, Device::ValueSource::DefaultValue);
    EXPECT_EQ(remote["VipConfig"].source, Device::ValueSource::DefaultValue);
    // One report for each refused key. The message names the path to the bad value within the
    // JSON, so the mistake can be found in a long configuration.
    const auto reports = CrashReports("non_fatal", "HandledException");
    EXPECT_EQ(reports.size(), 5);
    EXPECT_THAT(reports, testing::Contains(testing::HasSubstr("DEZ_time_multiplier is 2147483647")));
    EXPECT_THAT(reports, testing::Contains(testing::HasSubstr("StoreConfig.Assortments.Products.Items.Count is -300")));
    EXPECT_THAT(reports, testing::Contains(testing::HasSubstr("\"unknown\", which is no product of StoreConfig")));
    EXPECT_GE(log.Count("The remote value of DEZ_time_multiplier keeps its default"), 1);

    // The same mistake again is not reported again; a mended value is taken.
    Fetch(R"({"DEZ_time_multiplier": 2147483647, "StoreConfig": "", "DEZ_no_ads_products":
        {"NoAdsProductId": "", "NoAdsWithCoinsProductId": "no_ads_with_coins"}})");
    EXPECT_EQ(remote.GetString("DEZ_time_multiplier"), "1");
    EXPECT_EQ(remote.GetString("StoreConfig"), "");
    EXPECT_EQ(remote["DEZ_no_ads_products"].source, Device::ValueSource::DefaultValue);
    // The sixth report belongs to the no-ads products, whose new value is refused as well. The
    // repeated multiplier adds none, and the empty StoreConfig is accepted.
    EXPECT_EQ(CrashReports("non_fatal", "HandledException").size(), 6);
    Fetch(R"({"DEZ_time_multiplier": 3})");
    EXPECT_EQ(remote.GetLong("DEZ_time_multiplier"), 3);
}

TEST_F(BackendTest, EarlyReportsWaitForTheBackendAndTheLifecycleKeysFollowTheDevice)
{
    // Sets the key from another thread before the backend exists. Joining at once makes sure the
    // call is over before the test goes on.
    std::jthread([] { FirebaseCrashlytics::Instance().SetCustomKeyAsync("early", "1"); }).join();
    FirebaseCore::AfterSceneLoad();
    RunSeconds(1);
    EXPECT_TRUE(CrashReports("key", "early").empty());

    StartBackend();
    // Going offline only after the start gives ml-network two values, the one found at the start
    // and the change.
    Device::Settings::Set("online", false);
    RunFrames(2);
    SetFocus(false);
    EXPECT_THAT(CrashReports("key", "early"), ElementsAre("1"));
    EXPECT_THAT(CrashReports("key", "user_id"), ElementsAre(Device::SystemInfo::DeviceUniqueIdentifier()));
    // The exact lists also show that a state is written when it changes, not on each frame.
    EXPECT_THAT(CrashReports("key", "ml-network"), ElementsAre("ReachableViaLocalAreaNetwork", "NotReachable"));
    EXPECT_THAT(CrashReports("key", "ml-focus"), ElementsAre("False"));
    Quit();
    EXPECT_THAT(CrashReports("key", "ml-quit"), ElementsAre("False", "True"));
}

TEST_F(BackendTest, CrashReportsAreCollectedOnlyWhileTheAdsConsentIsGiven)
{
    // Withdrawn before the start, to show that the collection does not come up enabled for a
    // moment and wait for a change of consent.
    ConsentManager::Instance().Ads().WithdrawConsent();
    StartBackend();
    EXPECT_FALSE(Device::CrashReporter::Get().IsCollectionEnabled()) << "consent was withdrawn before the start";
    auto& consent = ConsentManager::Instance();
    consent.AcceptTermsAndTargetedAds();
    EXPECT_TRUE(Device::CrashReporter::Get().IsCollectionEnabled());
    const InvalidOperationException lost("lost");
    // The report is filed under the exception's own type name, and the frames that follow give it
    // time to be written.
    FirebaseCrashlytics::Instance().LogExceptionAsync(std::make_exception_ptr(lost));
    RunFrames(2);
    EXPECT_THAT(CrashReports("non_fatal", TypeNameOf(lost)), ElementsAre("lost"));
    consent.Ads().WithdrawConsent();
    EXPECT_FALSE(Device::CrashReporter::Get().IsCollectionEnabled());
    consent.AcceptTermsAndTargetedAds();
    EXPECT_TRUE(Device::CrashReporter::Get().IsCollectionEnabled());
}

// The id is set to fail and the token is not, so the two show separately how waiting and giving up
// work.
TEST_F(BackendTest, InstallationsWaitForANetworkAndGiveUpAfterTenTries)
{
    auto& installations = FirebaseInstallations::Instance();
    std::vector<std::string> announced;
    installations.OnTokenReady.Add([&](const std::string& token) { announced.push_back("token " + token); });
    installations.OnIdReady.Add([&](const std::string& id) { announced.push_back("id " + id); });
    Device::Settings::Set("online", false);
    Device::Settings::Set("installations_id_fails", true);
    StartBackend();
    RunSeconds(10);
    // Ten seconds offline bring neither a token nor a final failure: the requests wait for the
    // network.
    EXPECT_EQ(installations.Token(), "");

    Device::Settings::Set("online", true);
    RunSeconds(5.5);
    EXPECT_THAT(installations.Token(), testing::StartsWith("token-"));
    // After 5.5 seconds online the id is still being retried and reads empty; within the next 1.5
    // seconds it gives up.
    EXPECT_EQ(installations.Id(), "");
    RunSeconds(1.5);
    EXPECT_EQ(installations.Id(), "EmptyId");
    // Giving up is announced through the same event as a real id, with the text EmptyId, so
    // listeners are not left waiting. Each event has come once.
    EXPECT_EQ(announced, (std::vector<std::string>{"token " + installations.Token(), "id EmptyId"}));
}

TEST_F(BackendTest, BreadcrumbsStartAsStoredAndThenFollowTheRemoteSwitch)
{
    // Stored before BeforeSceneLoad, which reads it. The crumb below is reported without any
    // remote value, so the stored switch alone must have turned breadcrumbs on.
    Prefs::SetInt("crumbs_enabled", 1);
    BreadcrumbsController::BeforeSceneLoad();
    Debug::LogBreadcrumb("before any fetch");
    EXPECT_THAT(CrashReports("log"), ElementsAre("before any fetch"));

    StartBackend(R"({"BreadcrumbsConfig": {"Enabled": false, "AddOnTopOfDebugLog": true}})");
    // An empty configuration changes nothing: the prefs still hold 0 and 1 from the fetch before
    // it.
    Fetch(R"({"BreadcrumbsConfig": ""})");
    EXPECT_EQ(Prefs::GetInt("crumbs_enabled"), 0);
    EXPECT_EQ(Prefs::GetInt("crumbs_on_top_of_logs"), 1);
    EXPECT_EQ(CrashReports("key", "crumbs_on_top_of_logs").back(), "True");
}

TEST_F(BackendTest, ADeviceIsATestDeviceWhileItsTokenIsListed)
{
    Device::Settings::Set("installation_token", "mine");
    TestDevice::Initialize();
    // The cache is long until the list is known, and zero once it names this device, so that a
    // tester's fetches are not answered with old values.
    EXPECT_EQ(RemoteConfig::Instance().ConfigCache(), TimeSpan::FromHours(8));

    StartBackend(R"({"DebugMenuConfig": {"EnabledDebugDeviceTokenIDs": ["mine"]}})");
    RunSeconds(1);
    EXPECT_EQ(RemoteConfig::Instance().ConfigCache(), TimeSpan::Zero());
    EXPECT_EQ(CrashReports("key", "ml-debug").back(), "True");

    // A fetch without the list ends the status again; it is not kept from the earlier one.
    Fetch("{}");
    EXPECT_EQ(CrashReports("key", "ml-debug").back(), "False");
}

TEST_F(BackendTest, ATokenThatComesAfterTheListIsPublishedWhenItComes)
{
    // After its retries, which a slow backend makes outlast the fetch, the installation gives its empty token; it is
    // listed like any other.
    Device::Settings::Set("installations_token_fails", true);
    Device::Settings::Set("backend_delay", 1.0);
    TestDevice::Initialize();
    StartBackend(R"({"DebugMenuConfig": {"EnabledDebugDeviceTokenIDs": ["EmptyToken"]}})");
    // Confirms the order under test: the list has come and the token has not, so the status first
    // published is False.
    ASSERT_TRUE(FirebaseInstallations::Instance().Token().empty());
    EXPECT_EQ(CrashReports("key", "ml-debug").back(), "False");
    RunUntil([] { return !FirebaseInstallations::Instance().Token().empty(); }, "the empty token");
    // No second fetch has run. The arrival of the token alone makes the status be worked out and
    // published again.
    EXPECT_EQ(CrashReports("key", "ml-debug").back(), "True");
}

TEST_F(BackendTest, TheTestersSwitchOverridesTheCompanionApp)
{
    // This setting alone makes IsEnabled true, as the next test shows; the stored DEBUG_DISABLED
    // turns that into false.
    Device::Settings::Set("test_device", true);
    Prefs::SetInt("DEBUG_DISABLED", 1);
    EXPECT_FALSE(TestDevice::Instance().IsEnabled());
}

TEST_F(BackendTest, AFailingAppCheckMeansNoTestDeviceUntilItAnswers)
{
    Device::Settings::Set("test_device", true);
    Device::Settings::Set("package_manager_fails", true);
    std::vector<bool> answers;
    TestDevice::Instance().OnStatusChanged.Add([&](bool isTestDevice) { answers.push_back(isTestDevice); });
    EXPECT_FALSE(TestDevice::Instance().IsEnabled());
    Device::Settings::Set("package_manager_fails", false);
    // The failed check counted as a no for that call only and is not remembered: the next call
    // asks again.
    EXPECT_TRUE(TestDevice::Instance().IsEnabled());
    EXPECT_TRUE(TestDevice::Instance().IsEnabled());
    // Three calls give two announcements. The first answer is announced, then the change, but not
    // the repeated true.
    EXPECT_EQ(answers, (std::vector{false, true}));
}

bool HasHangReport()
{
    // Looks at the names directly in the data folder, not in folders below it, for the prefix that
    // marks a hang report.
    return std::ranges::any_of(std::filesystem::directory_iterator(DataFolder::Path()),
                               [](const auto& file) { return file.path().filename().string().starts_with("nr_"); });
}

TEST_F(BackendTest, TheWatchdogCanStartAgainAndReportsAHang)
{
    auto& watchdog = AnrWatchCatController::Instance();
    watchdog.Initialize(RemoteConfig::Instance());
    // The duration is far longer than the test takes, so a slow run is not reported as a hang
    // while only starting and stopping are checked.
    StartBackend(R"({"AnrWatchCatConfig": {"ShouldInitialize": true, "TimeoutCheckDuration": 600000}})");
    EXPECT_TRUE(watchdog.IsRunning());
    // A fetch without the watchdog's configuration stops it; the next one has to start it anew.
    Fetch("{}");
    EXPECT_FALSE(watchdog.IsRunning());
    EXPECT_FALSE(HasHangReport());

    Fetch(R"({"AnrWatchCatConfig": {"ShouldInitialize": true, "TimeoutCheckDuration": 30, "WatchdogMode": 2,
              "ControlFlags": 5}})");
    // Sleeping here is the hang itself, since the main thread runs no frames. The loop ends at the
    // first report, or after 1000 looks of 10 milliseconds, about ten seconds.
    for (int look = 0; look < 1000 && !HasHangReport(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(HasHangReport());
    // The report carries what the configuration passed on.
    for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path()))
    {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("nr_"))
            continue;
        const std::string lines = DataFolder::Read(name).value_or("");
        // The first line of the report is a JSON object of its own, so it is cut off before
        // parsing. A text without a line break is taken whole.
        const Json report = Json::Parse(lines.substr(0, lines.find('\n')));
        EXPECT_EQ(report["version"].AsString(), "1");
        EXPECT_EQ(report["mode"].AsInt(), 2);
        EXPECT_EQ(report["flags"].AsInt(), 5);
    }
}

TEST_F(BackendTest, AMissingWatchdogIsTriedAgainAndAPausedGameIsNoHang)
{
    // The same text serves both fetches, so the second start comes from trying again and not from
    // a changed configuration.
    const std::string_view watching =
        R"({"AnrWatchCatConfig": {"ShouldInitialize": true, "TimeoutCheckDuration": 30}})";
    auto& watchdog = AnrWatchCatController::Instance();
    watchdog.Initialize(RemoteConfig::Instance());
    Device::Settings::Set("watchdog_fails", true);
    StartBackend(watching);
    EXPECT_FALSE(watchdog.IsRunning());
    EXPECT_GT(log.Count("The watchdog plug-in is missing."), 0);

    // In the background the game gets no frames, and the main thread is not hung.
    World::SetPaused(true);
    // The world is paused before the watchdog can start, which leaves no moment in which it
    // watches a running game that gets no frames.
    Device::Settings::Set("watchdog_fails", false);
    Fetch(watching);
    EXPECT_TRUE(watchdog.IsRunning());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(HasHangReport());

    // The same stall counts once the game is no longer paused. This also proves that the watchdog
    // was at work during the silence above.
    World::SetPaused(false);
    for (int look = 0; look < 1000 && !HasHangReport(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(HasHangReport());
}

}

}
