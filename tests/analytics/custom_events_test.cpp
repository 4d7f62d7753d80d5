/*
 * Exercises the rule engine that counts game events, compares the counts with rules from the
 * remote config and sends the name of each rule that holds. Counts, waiting names and names
 * already triggered live in a stored record, which `Launch` hands from one engine to the next. The
 * tests feed rules through `remote`, raise counts through `events` or directly, and read the
 * outcome from `frameworks`. The later tests fill the same record from the legacy engine's files
 * and from an earlier app's native prefs.
 */
#include "analytics/custom_events/custom_event_lib.h"
#include "analytics/custom_events/legacy/converter.h"
#include "analytics/custom_events/legacy/zq_custom_events.h"
#include "analytics/migration/custom_events_ios_migrator.h"
#include "analytics_test.h"
#include "app_core/events/event_manager.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "migration_mocks.h"
#include "support/log_recorder.h"

namespace Tumbletile
{
namespace
{

using namespace CustomEvents;
using testing::ElementsAre;
using testing::IsEmpty;

// The receiving end of the engine: it notes the names in order and accepts each one, while
// `isReady` lets a test hold them back.
struct Frameworks : Tracked, ICustomEventLibFrameworks
{
    bool isReady = true;
    std::vector<std::string> sent;

    bool AreFrameworksReady() const override { return isReady; }

    bool SendEvent(const std::string& eventName) override
    {
        sent.push_back(eventName);
        return true;
    }
};

class CustomEventRules : public AnalyticsTest
{
protected:
    /// A new engine on the stored record, as in a new launch.
    Ref<CustomEventLib> Launch()
    {
        // The old engine has to go at once: it was given the same `events`, and two living engines
        // could both count one finished round.
        if (lib)
            lib->Owner()->DestroyNow();
        lib = CustomEventLib::CreateInstance();
        lib->Initialize(remote, nullptr, frameworks, events);
        return lib;
    }

    // The rule needs a count of 2, so it does not hold after a single `FinishRound` on a new
    // record. `Fetch` also announces the new value, which lets a running engine pick it up.
    void FetchRule(const std::string& name)
    {
        remote.Fetch(CustomEventLib::RemoteConfigKey,
                     R"({"Conditions": [{"Name": ")" + name +
                         R"(", "Limit": {}, "Conditions": [[{"Metric": "EndGameScreen", "MinValue": 2}]]}]})");
    }

    void FinishRound() { events.EmitGameRoundFinished("Default", 3); }

    Frameworks frameworks;
    IEventManager events;
    Ref<CustomEventLib> lib;
};

TEST_F(CustomEventRules, BoundsOfZeroOrLessAreOpenAndTheLowerOneHolds)
{
    Launch()->IncreaseEvent(CustomEventTrigger::EndGame, 5, false);
    // With the count at 5, the lower bound is inclusive and the upper one exclusive: {5, 0} and
    // {5, 6} hold, but {0, 5} does not. A bound of 0 sets no limit, so {5, 0} has no upper end.
    const std::tuple<float, float, bool> cases[] = {{5, 0, true}, {6, 0, false}, {0, 6, true}, {0, 5, false},
                                                    {2, 6, true}, {2, 5, false}, {5, 6, true}};
    for (const auto& [min, max, holds] : cases)
        EXPECT_EQ((Rule{Metric::EndGameScreen, min, max}.Check(*lib)), holds) << min << " " << max;

    // The outer list acts as "any of", which is false when empty, and each inner list as "all of",
    // which is true when empty.
    EXPECT_FALSE((ComposedRule{"no conditions", {}, Rule()}.Check(*lib)));
    EXPECT_TRUE((ComposedRule{"an empty condition", {{}}, Rule()}.Check(*lib)));
}

TEST_F(CustomEventRules, NamesMatchOnlyInTheirOwnCaseAndAnUnknownMetricNameLeavesTheWholeValueUnread)
{
    const LogRecorder log;
    Launch()->IncreaseEvent(CustomEventTrigger::EndGame, 5, false);
    // The limits are chosen so that the outcome tells the cases apart. The -1 of the unknown
    // number is below 0.5, so that rule holds; "minValue" of 100 would fail against the count of 5
    // if it were read.
    remote.Fetch(CustomEventLib::RemoteConfigKey, R"({"Conditions": [
        {"Name": "by_number", "Limit": {}, "Conditions": [[{"Metric": 3, "MinValue": 5}]]},
        {"Name": "unknown_number", "Limit": {}, "Conditions": [[{"Metric": 99, "MaxValue": 0.5}]]},
        {"Name": "other_case", "Limit": {}, "Conditions": [[{"metric": "EndGameScreen", "minValue": 100}]]}]})");
    // Members in another case are absent: the last rule is LaunchDays from -1, which holds. A number that no metric
    // has gives -1.
    EXPECT_THAT(frameworks.sent, ElementsAre("by_number", "unknown_number", "other_case"));

    // "kept" would hold on its own. That it is not sent, even after another round, shows that one
    // bad name discards the complete value and not just its own rule.
    remote.Fetch(CustomEventLib::RemoteConfigKey, R"({"Conditions": [
        {"Name": "kept", "Limit": {}, "Conditions": [[{"Metric": "EndGameScreen", "MinValue": 1}]]},
        {"Name": "lower_case", "Limit": {}, "Conditions": [[{"Metric": "launches", "MinValue": 1}]]}]})");
    EXPECT_EQ(log.Count("[CEL] Error deserializing RC value for custom_events_config: "), 1);
    FinishRound();
    EXPECT_THAT(frameworks.sent, ElementsAre("by_number", "unknown_number", "other_case"));
}

TEST_F(CustomEventRules, ANameWaitsForTheFrameworksAndIsSentOnceAcrossLaunches)
{
    const std::string longName(41, 'n');
    // Two rounds meet the rule here, yet its name has to stay unsent until the frameworks are
    // ready.
    frameworks.isReady = false;
    Launch();
    FetchRule(longName);
    FinishRound();
    FinishRound();
    EXPECT_THAT(frameworks.sent, IsEmpty());

    frameworks.isReady = true;
    for (int launch = 0; launch < 2; ++launch)
    {
        Launch();
        FetchRule(longName);
        FinishRound();
    }
    // The 41 characters are cut to 39. One entry after two further launches shows that the stored
    // record, and not the engine object, remembers what was sent.
    EXPECT_THAT(frameworks.sent, ElementsAre(longName.substr(0, 39)));
}

TEST_F(CustomEventRules, CountsLaunchesDaysAndFocusedTime)
{
    Launch();
    RunSeconds(61);
    EXPECT_EQ(lib->TotalMinutesPlayed(), 1);
    Launch();
    // A day and a half makes the third launch fall on another date but completes only one full
    // day: three launches, two daily sessions, one day since installation.
    Skip(36 * 3600);
    Launch();
    EXPECT_EQ(lib->NumSessionsPlayedSinceInstallation(), 3);
    EXPECT_EQ(lib->TotalDailySessions(), 2);
    EXPECT_EQ(lib->NumDaysSinceInstallation(), 1);
}

TEST_F(CustomEventRules, AClockSetBackCountsNoDayThenOrWhenItReturns)
{
    Launch();
    Skip(24 * 3600);
    Launch();
    ASSERT_EQ(lib->TotalDailySessions(), 2);

    // Each round trip launches once in the past and once back on the day already counted. If the
    // stored day followed the clock backwards, the return would look like a new day and raise the
    // count to 3.
    for (const int hours : {-1, -24, -24 * 7})
    {
        Skip(hours * 3600);
        Launch();
        Skip(-hours * 3600);
        Launch();
        EXPECT_EQ(lib->TotalDailySessions(), 2) << hours << " hours back";
    }
    Skip(24 * 3600);
    Launch();
    EXPECT_EQ(lib->TotalDailySessions(), 3) << "the next day still counts";
    // Two launches at first, two for each of the three round trips and the final one make 9.
    EXPECT_EQ(lib->NumSessionsPlayedSinceInstallation(), 9);
}

TEST_F(CustomEventRules, ADamagedRecordIsRepairedOrStartedAnew)
{
    // Only the date is unreadable here, so the counts next to it must survive.
    DataCache::SaveString(Data::DataId, R"({"Events": {"EndGame": 4}, "InstalationDate": "never"})");
    EXPECT_EQ(LoadData().Count(CustomEventTrigger::EndGame), 4);

    // This text cannot be read at all, so the engine begins a fresh record in which the launch
    // itself is the first session.
    Prefs::SetString(Data::DataId, "%%%");
    EXPECT_EQ(Launch()->NumSessionsPlayedSinceInstallation(), 1);
    EXPECT_THAT(
        *DataCache::LoadString(Data::DataId),
        testing::StartsWith(
            R"({"WaitingToBeSentEvents":[],"TriggeredConditions":[],"Events":{"DailySession":1,"StartSession":1},"InstalationDate":"2026-)"));
}

TEST_F(CustomEventRules, WhatTheLegacyEngineWroteIsConverted)
{
    using namespace OldZQCustomEvents;
    // The legacy engine has one remote value for each rule instead of a single list. "c" is no
    // rule and must not disturb the other two: two counted ends meet "two_ends" but not the 99 of
    // "far_off".
    remote.Fetch("a", R"({"name": "two_ends", "conditions": [{"values": [{"metric": 3, "minValue": 2}]}]})");
    remote.Fetch("b", R"({"name": "far_off", "conditions": [{"values": [{"metric": 3, "minValue": 99}]}]})");
    remote.Fetch("c", "no rule");
    EXPECT_FALSE(SceneObject::Create("Legacy")->Add<ZQCustomEvents>());
    ZQCustomEvents legacy;
    legacy.InitDateTime();
    legacy.InitEvents();
    legacy.LoadAllConditions(&remote);
    legacy.IncrementEventByType(ZQCustomEventTriggerType::ENDGAME);
    legacy.IncrementEventByType(ZQCustomEventTriggerType::ENDGAME);
    Skip(3 * 86400);
    legacy.RefreshTotalTimeSessions();

    ASSERT_TRUE(Converter::HasToBeConverted());
    const Data data = Converter::ConvertToTheLatestVersion().value();
    EXPECT_THAT(data.triggeredConditions, ElementsAre("two_ends"));
    EXPECT_EQ(data.Count(CustomEventTrigger::EndGame), 2);
    // The legacy total follows the clock: three skipped days of 1440 minutes make 4320, although
    // no focused time was run.
    EXPECT_EQ(data.MinutesPlayed(), 3 * 1440);
    EXPECT_EQ(data.DaysSinceInstallation(), 3);
    EXPECT_THAT(Converter::ConvertConditions().Values(), ElementsAre(true, false));

    // Two keys with one value do not match up, so the events are refused as a whole and not read
    // in part.
    DataFolder::Write(PathSerializationEvents, R"({"keys": [0, 1], "values": [5]})");
    EXPECT_FALSE(LoadEvents());
    Converter::ClearObsoletData();
    EXPECT_FALSE(Converter::GetVersion());
}

TEST_F(CustomEventRules, TheEarlierAppsDataIsTakenOverOnce)
{
    const auto native = std::make_shared<iOSNativeMigration::MemoryPrefsSystem>();
    // Each number reappears in the record below: 3 as daily sessions, 2 as minutes, and the
    // double, taken as seconds since the start of 1970 in UTC, as the installation date.
    native->InjectData({
        .customEventsValues = {{"evt_OpenAppD1", "evt_OpenAppD1"}},
        .integers = {{"ZQApStNdpK", 3}, {"ZQApStmpk", 2}},
        .strings = {{"ZQApStLDOk", "20190918"}},
        .doubles = {{"ZQApStIDk", 1568735559.0}},
    });
    CustomEventsIosMigrator::Initialize(*Launch(), native);
    auto& migrator = *CustomEventsIosMigrator::Instance();
    migrator.Migrate(false, false);
    // A second unforced call must change nothing; the counts below are still those of one import.
    migrator.Migrate(false, false);

    // Reads the stored record and not the engine, so the import has to have been saved.
    const Data data = LoadData();
    EXPECT_EQ(data.Count(CustomEventTrigger::DailySession), 3);
    EXPECT_EQ(data.MinutesPlayed(), 2);
    EXPECT_EQ(data.instalationDate, DateTime(2019, 9, 17, 15, 52, 39));
    EXPECT_EQ(data.dailySessionTimeStamp, DateTime(2019, 9, 18));
    EXPECT_THAT(data.triggeredConditions, ElementsAre("evt_OpenAppD1"));
    EXPECT_THAT(migrator.GetStateString(), testing::HasSubstr("Has Migrated: True"));
}

TEST_F(CustomEventRules, AForcedMigrationAddsTheCountersAgainButNotTheNames)
{
    using enum CustomEventTrigger;
    MockNativeCustomEvents engine;
    const auto native = std::make_shared<MockiOSPrefsSystem>();
    CustomEventsIosMigrator::Initialize(engine, native);
    auto& migrator = *CustomEventsIosMigrator::Instance();
    migrator.Migrate(false, false);
    migrator.Migrate(true, true);

    const Data& data = engine.GetData();
    EXPECT_THAT((std::array{data.Count(StartSession), data.Count(StartGame), data.Count(EndGame),
                            data.Count(DailySession), data.Count(SecondsPlayed)}),
                ElementsAre(2, 2, 2, 1, 120));
    // The second pass raises the session and game counts to 2, but names already in the list are
    // not entered again.
    EXPECT_EQ(data.triggeredConditions.size(), 35u);
    EXPECT_FALSE(native->HasKey("ZQApStNOK") || native->HasKey("ZQApStIDk"));
    migrator.ClearMigrationKey();
    EXPECT_FALSE(migrator.HasMigrated());
}

TEST_F(CustomEventRules, AbsentEntriesDoNotSpoilTheOtherRules)
{
    Launch();
    remote.Fetch(CustomEventLib::RemoteConfigKey, R"({"Conditions": [null,
        {"Name": "no_limit", "Conditions": [[]]}, {"Name": "no_conditions", "Limit": {}, "Conditions": null},
        {"Name": "sound", "Limit": {}, "Conditions": [[{"Metric": 2, "MinValue": 1}]]}]})");
    // "no_limit" has an empty condition, which holds by itself, so it is the absent limit that
    // keeps it from being sent. "sound" needs no round, as the launch alone gives its metric the
    // required 1.
    EXPECT_THAT(frameworks.sent, ElementsAre("sound"));
}

}
}
