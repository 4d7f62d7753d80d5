/*
 * Checks the way of an event from the analytics functions through the manager to its two
 * providers, Firebase and Facebook, and from there into the device journal. Names and parameters
 * are fitted to each service's rules on the way, and events wait until a provider can take them.
 * Played time, launch number and the open interstitial are state between calls that decides what
 * is sent later. Legacy data files have to be written before `Start`, which reads them, and
 * Facebook is started separately so that tests can choose when.
 */
#include "analytics/providers/manager.h"

#include "analytics/api/advertising_events.h"
#include "analytics/api/analytics.h"
#include "analytics/api/application_events.h"
#include "analytics/api/gameplay_events.h"
#include "analytics/providers/facebook_manager.h"
#include "analytics/trackers/data.h"
#include "analytics_test.h"
#include "app_core/events/event_manager.h"
#include "device/settings.h"
#include "engine/storage/data_folder.h"
#include "platform/consent/consent_manager.h"
#include "support/log_recorder.h"

#include <ranges>

namespace Tumbletile
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class AnalyticsManager : public AnalyticsTest
{
protected:
    // Passes on the Facebook manager without starting it. The two frames give the manager time to
    // send its launch events, which the first test lists.
    void Start()
    {
        Analytics::Initialize(remote, &FacebookManager::Instance());
        RunFrames(2);
    }
};

TEST_F(AnalyticsManager, OnlyCachedEventsSurviveFromBeforeTheStart)
{
    // Of these three early calls, only the consent and the campaign are cached. They come out in
    // the order of the calls, ahead of the launch events; the denied permission is lost.
    Analytics::SendConsentAnalytic(false);
    Analytics::NotificationPermissionDenied();
    Analytics::SendAppsFlyerCampaignEvent({{"media_source", "somewhere"}});
    Start();
    EXPECT_THAT(Sent("firebase"), ElementsAre("rcid_0", "zq_targeted_ads", "zq_attribution", "zq_app_launch",
                                              "zq_app_launch_internet_wifi", "zq_app_session_1"));
}

TEST_F(AnalyticsManager, DisposingDropsTheManagerAndSaysSo)
{
    Start();
    int disposed = 0;
    Analytics::OnDispose().Add([&] { ++disposed; });
    Analytics::Dispose();
    // No frame is run in between, so the listener must be called within `Dispose` itself.
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(Analytics::ManagerExists());
}

TEST_F(AnalyticsManager, NamesAreFittedToTheBackendsRulesOrRefused)
{
    Start();
    const LogRecorder log;
    const std::string forty(40, 'a');
    // No expected name means that the event is refused. Upper case and spaces are adapted and a
    // 41st character is cut, but a leading digit, the prefix "google_" and Firebase's own
    // `session_start` cannot be repaired.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Mixed Case", "mixed_case"}, {forty, forty}, {forty + "b", forty}, {"1st", {}}, {"google_it", {}},
        {"session_start", {}},
    };
    for (const auto& [name, expected] : cases)
    {
        // The count is needed as well as the last name: a refused event leaves the previous name
        // at the end, and the two long cases both end in the same 40 characters.
        const auto before = Sent("firebase").size();
        Analytics::SendEvent("game", name);
        const auto after = Sent("firebase");
        EXPECT_EQ(after.size() > before ? std::optional(after.back()) : std::nullopt, expected) << name;
    }
    // 25 parameters are the most that an event may have; with 26 it is refused and not trimmed.
    // Entries are counted and not distinct names, as all of these share one. A reserved prefix
    // such as "ga_" costs only the parameter that bears it.
    Analytics::SendEvent("game", "full", Parameters(25, {"value", 1}));
    Analytics::SendEvent("game", "prefixed", {{"ga_value", 1}, {"value", 2}});
    EXPECT_EQ(ParametersOf("firebase", "prefixed").ToString(), R"({"value":2})");
    Analytics::SendEvent("game", "crowded", Parameters(26, {"value", 1}));
    EXPECT_THAT(Sent("firebase"), Contains("full"));
    EXPECT_THAT(Sent("firebase"), Not(Contains("crowded")));

    const std::string longest(36, 'v');
    // Property names are adapted like event names, while values have a limit of 36 characters: the
    // 37 of the second case lose their last one.
    const std::pair<std::string, std::string> properties[][2] = {
        {{"Some Name", longest}, {"some_name", longest}},
        {{"cut", longest + "w"}, {"cut", longest}},
    };
    for (const auto& [asked, expected] : properties)
    {
        Analytics::SetUserProperty(asked.first, asked.second);
        EXPECT_EQ(PropertyOf("firebase", expected.first), Json(expected.second)) << asked.first;
    }
    Analytics::SetUserProperty("user_id", "someone");
    EXPECT_NE(PropertyOf("firebase", "user_id"), Json("someone"));
    // Each cut is reported once.
    EXPECT_EQ(log.Count("FirebaseProvider: Event name `" + forty + "b` was too long"), 1);
    EXPECT_EQ(log.Count("FirebaseProvider: Property value `" + longest + "w` was too long"), 1);
}

TEST_F(AnalyticsManager, TheSecondProviderGetsTheFittedParametersOnceItsSdkHasStarted)
{
    Start();
    // One event with four difficulties: a name with a space, a value one character over the limit
    // of 100, a missing value and a repeated name.
    Analytics::SendEvent("game", "event",
                         {{"a b", std::string(101, 'x')}, {"none", std::nullopt}, {"source", 2}, {"source", 3}});
    // Facebook has not started, so the manager still waits and keeps the event for it.
    EXPECT_EQ(Analytics::GetManager()->Status(), ModuleStatus::WaitingInitialization);
    EXPECT_THAT(Sent("facebook"), IsEmpty());

    FacebookManager::Instance().Initialize();
    RunSeconds(0.2);

    EXPECT_EQ(Analytics::GetManager()->Status(), ModuleStatus::Ready);
    const Json parameters = ParametersOf("facebook", "event");
    EXPECT_EQ(parameters["a_b"].AsString().size(), 100u);
    // The providers differ on a missing value: Facebook gets this text in its place, while
    // Firebase gets no such parameter at all.
    EXPECT_EQ(parameters["none"].AsString(), "conversion_failed");
    // Of two parameters with the same name, the first one counts.
    EXPECT_EQ(parameters["source"].AsInt(), 2);
    EXPECT_TRUE(parameters.Contains("version"));
    EXPECT_FALSE(ParametersOf("firebase", "event").Contains("none"));
    EXPECT_EQ(ParametersOf("firebase", "event")["a_b"].AsString().size(), 100u);
}

TEST_F(AnalyticsManager, FacebooksAdvertiserSwitchesFollowTheAdConsent)
{
    auto& consent = ConsentManager::Instance().Ads();
    consent.GiveConsent();
    FacebookManager::Instance().Initialize();
    RunSeconds(0.2);
    const auto switches = [] {
        return std::pair(PropertyOf("facebook", "advertiser_tracking"),
                         PropertyOf("facebook", "advertiser_id_collection"));
    };
    // The switches are set without the analytics manager, which this test does not start. After
    // the withdrawal no time is run, so the change has to reach Facebook at once.
    EXPECT_EQ(switches(), std::pair(Json(true), Json(true)));
    consent.WithdrawConsent();
    EXPECT_EQ(switches(), std::pair(Json(false), Json(false)));
}

TEST_F(AnalyticsManager, AFacebookThatFailedToStartIsReadyAllTheSame)
{
    Device::Settings::Set("facebook_start_fails", true);
    Start();
    FacebookManager::Instance().Initialize();
    RunSeconds(0.2);
    // If a failed start left Facebook unready, the manager would stay in `WaitingInitialization`,
    // as in the test of the second provider above.
    EXPECT_TRUE(FacebookManager::Instance().IsReady());
    EXPECT_EQ(Analytics::GetManager()->Status(), ModuleStatus::Ready);
    EXPECT_TRUE(std::ranges::any_of(Device::Journal::Read("crash_reports"), [](const Json& report) {
        return report.ToString().find("Facebook failed to initialize") != std::string::npos;
    }));
}

TEST_F(AnalyticsManager, AnIgnoredGroupOrAFailingProviderHarmsNothingElse)
{
    FacebookManager::Instance().Initialize();
    Start();
    // Fetched after the start, so the groups have to apply to a running manager. A group covers
    // only its own kind of ad: "ads_rewarded" silences `zq_ads_rewarded_show` but not the fast
    // rewarded one.
    remote.Fetch("analytics_config", R"({"IgnoreGroups": ["tutorial", "ads_rewarded"]})");
    Device::Settings::Set("firebase_fails", true);

    Analytics::TutorialFinish();
    Analytics::ShowScreen(AppScreen::EndGame);
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Show);
    Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Show);

    EXPECT_THAT(Sent("facebook"), Not(Contains("zq_tutorial")));
    EXPECT_THAT(Sent("facebook"), Not(Contains("zq_ads_rewarded_show")));
    EXPECT_THAT(Sent("facebook"), Contains("zq_ads_fast_rewarded_show"));
    // Firebase fails from here on, and the screen event must still reach the other provider.
    EXPECT_THAT(Sent("facebook"), Contains("zq_screen_end_game_show"));
    EXPECT_THAT(Sent("firebase"), Not(Contains("zq_screen_show")));
}

TEST_F(AnalyticsManager, OnlyFocusedTimeCountsOnFromTheLegacyFile)
{
    // The stored values are carried on and the file is removed: launch 9 makes this session 10,
    // and the 3595 seconds are 5 short of an hour.
    DataFolder::Write("analytics-data.json", R"({"FirstLaunch": false, "LaunchNumber": 9, "PlayedSeconds": 3595})");
    Start();
    EXPECT_FALSE(DataFolder::Exists("analytics-data.json"));
    EXPECT_THAT(Sent("firebase"), Contains("zq_app_session_10"));

    SetFocus(false);
    RunSeconds(10);
    EXPECT_EQ(AnalyticsSystem::Data::Get().playedSeconds, 3595);
    EXPECT_EQ(ParametersOf("firebase", "evt_sent_background").ToString(), R"({"screen":"game"})");

    SetFocus(true);
    // Only these seconds count, giving 3600.1 in all. Had the 10 without focus been added, the
    // hour would have been reached while the game was in the background.
    RunSeconds(5.1);
    EXPECT_EQ(Sent("firebase").back(), "zq_played_1_hours");
}

TEST_F(AnalyticsManager, AVariantIsAnnouncedOncePerChange)
{
    Start();
    remote.Fetch("variation_id", "7");
    // The same value again still announces a fetch, so the manager has to compare it with the last
    // one it reported.
    remote.Fetch("variation_id", "7");
    EXPECT_THAT(Sent("firebase"), Contains("rcid_7").Times(1));
}

TEST_F(AnalyticsManager, EachWholeMinuteIsToldOnceAndOnlyMilestonesAreSent)
{
    DataFolder::Write("analytics-data.json", R"({"FirstLaunch": false, "LaunchNumber": 5, "PlayedSeconds": 55})");
    Start();
    const auto minutesTold = [] {
        std::vector<std::string> values;
        for (const auto& entry : Device::Journal::Read("analytics_properties"))
            if (entry["service"].AsString() == "firebase" && entry["name"].AsString() == "zq_played_minutes")
                values.push_back(entry["value"].AsString());
        return values;
    };
    // Seconds played before five more, and the milestones that the whole minute reached then sends.
    const std::pair<int, std::vector<std::string>> steps[] = {
        {55, {"zq_played_1_minutes"}}, {355, {}}, {3595, {"zq_played_1_hours"}}, {3655, {}}};
    for (const auto& [seconds, milestones] : steps)
    {
        // Sets the shared counter directly to 5 seconds before a full minute instead of running
        // hours of play.
        AnalyticsSystem::Data::Get().playedSeconds = seconds;
        const auto before = Sent("firebase").size();
        // Carries the count just over the minute: 55 becomes 60.5 and reaches minute 1, 355
        // becomes 360.5 and reaches minute 6. Minutes 6 and 61 are told as a property but are no
        // milestones.
        RunSeconds(5.5);
        std::vector<std::string> sent;
        for (const auto& name : Sent("firebase") | std::views::drop(before))
            if (name.starts_with("zq_played_"))
                sent.push_back(name);
        EXPECT_EQ(sent, milestones) << seconds;
    }
    EXPECT_THAT(minutesTold(), ElementsAre("1", "6", "60", "61"));
}

TEST_F(AnalyticsManager, LeavingDuringAnInterstitialSaysWhetherTheLevelHadFinished)
{
    Start();
    // Leaves the game and returns, then reads the screen reported on leaving. Focus is given back
    // so that the next call can lose it again; `back` relies on at least one such event having
    // been sent.
    const auto backgroundScreen = [this] {
        SetFocus(false);
        RunFrames(1);
        SetFocus(true);
        RunFrames(1);
        return AllParametersOf("firebase", "evt_sent_background").back();
    };
    EventManager::Instance().EmitImpressionInterstitial();
    // The interstitial stays open until it is closed below. In the meantime the last game event
    // decides the report: after a finish it is the end-of-game one, after a start the
    // start-of-game one.
    Analytics::Game(Analytics::GameEvent::Finish, 10);
    EXPECT_EQ(backgroundScreen(), R"({"screen":"end_game_interstitial"})");
    Analytics::Game(Analytics::GameEvent::Start, 0);
    EXPECT_EQ(backgroundScreen(), R"({"screen":"start_game_interstitial"})");
    EventManager::Instance().EmitCloseInterstitial();
    EXPECT_EQ(backgroundScreen(), R"({"screen":"game"})");
}

}
}
