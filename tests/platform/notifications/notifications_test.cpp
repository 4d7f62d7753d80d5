/*
 * Exercises the scheduling of local notifications, the stored record behind it and the request for
 * permission. Start brings up the backend and initializes the module, either with a mock whose
 * schedule can be read back or with no platform given, in which case the device's saved intents
 * and the stored keys show the result. The schedule is read after Leave, which takes the focus
 * from the app. Device settings and old records are put in place before Start where the module has
 * to find them at its start, and Skip moves the clock between visits.
 */
#include "analytics/analytics_test.h"
#include "analytics/api/analytics.h"
#include "analytics/providers/facebook_manager.h"
#include "app_core/events/event_manager.h"
#include "device/notifications/notification_center.h"
#include "device/settings.h"
#include "engine/storage/prefs.h"
#include "foundation/cache/data_cache.h"
#include "platform/notifications/android_local_notifications_platform.h"
#include "platform/notifications/local_notifications.h"
#include "platform/notifications/mock_local_notifications_platform.h"
#include "runtime/clock.h"
#include "support/game_backend_test.h"

namespace Tumbletile
{

namespace
{

class NotificationsTest : public BackendTest
{
protected:
    static LocalNotifications& Module() { return *LocalNotifications::Instance(); }

    // The reference is taken before the pointer is moved away. The module owns the mock from then
    // on, so the reference is good for as long as the module keeps that platform.
    const ILocalNotificationsPlatform& StartOnMock()
    {
        auto platform = std::make_unique<MockLocalNotificationsPlatform>();
        const auto& mock = *platform;
        Start(std::move(platform));
        return mock;
    }

    void Start(std::unique_ptr<ILocalNotificationsPlatform> platform = {})
    {
        StartBackend();
        // Three messages with one letter each, so the joined bodies spell out the order in which
        // they are used.
        const LocalNotifications::Definitions definitions = {{{"A"}, "", ""}, {{"B"}, "", ""}, {{"C"}, "", ""}};
        Module().Initialize(false, "Title", definitions, std::move(platform));
    }

    static void Leave() { Module().OnApplicationFocus(false); }

    /// The permission's events are not held back for a later start.
    void StartAnalytics()
    {
        Analytics::Initialize(analytics, &FacebookManager::Instance());
        RunFrames(2);
    }

    ManualRemoteConfig analytics;
};

TEST_F(NotificationsTest, SchedulesTheEarliestOnceAndGoesOnWithTheNextMessage)
{
    const auto& platform = StartOnMock();
    Leave();
    auto scheduled = platform.GetFutureScheduledNotifications();
    // The reminders rotate through the messages, which makes the fourth an A again, and reach 77
    // days ahead.
    ASSERT_EQ(scheduled.size(), 39u);
    EXPECT_EQ(scheduled[0].body + scheduled[1].body + scheduled[2].body + scheduled[3].body, "ABCA");
    EXPECT_EQ(scheduled.back().scheduledTime.Date(), DateTime::Today().AddDays(77));

    // Leaving again four days later must not push the first reminder back by four days; its time
    // stays as first planned.
    Skip(TimeSpan::FromDays(4).TotalSeconds());
    Leave();
    EXPECT_EQ(platform.GetFutureScheduledNotifications()[0].scheduledTime, scheduled[0].scheduledTime);

    // The repeated id 100 does not replace earlier entries. 30 of these and 39 reminders would be
    // 69, but the schedule ends at 64, so 34 reminders remain, and the record holds just those.
    // The thirty come first, being an hour away, and index 30 is the first reminder.
    for (int count = 0; count < 30; ++count)
        Module().ScheduleNotification(100, "Lives", TimeSpan::FromHours(1));
    Leave();
    scheduled = platform.GetFutureScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 64u);
    EXPECT_EQ(scheduled[0].title, "Title");
    // C and not A: the rotation goes on from earlier schedules instead of starting over.
    EXPECT_EQ(scheduled[30].body, "C");
    EXPECT_EQ(NotificationsRecord::Load().scheduledNotifications.size(), 34u);
}

TEST_F(NotificationsTest, ATestersNotificationIsListedUntilTheDataIsCleared)
{
    StartOnMock();
    Module().SendTestNotification(5);
    EXPECT_TRUE(Module().GetNextNotification().ends_with("\nTest notification"));
    EXPECT_TRUE(Module().GetScheduledString().ends_with("Position: 1\nId: 0\n\n"));

    Leave();
    // Clearing has to empty the list in memory as well as the stored record, hence the two checks.
    Module().ClearData();
    EXPECT_EQ(Module().GetNextNotification(), "");
    EXPECT_FALSE(DataCache::HasData(NotificationsRecord::DataSaveId));
}

TEST_F(NotificationsTest, RemindsAtThePlayersUsualLocalHour)
{
    // The zone is five hours ahead so that UTC and local hours differ. The counter is stored by
    // UTC hour and the reminders are compared by local hour: an entry under 10 has to lead to
    // reminders at 15. Mixing up the two would go unnoticed in UTC.
    Clock::SetTimeZone("GMT+05:00");
    // Four are stored, the first Leave brings the hour to five and the second to six, the first
    // count that moves the reminders there.
    NotificationsRecord{.appOpenedHourCounter = {{DateTime::UtcNow().Hour(), 4}}}.Save();
    const auto& platform = StartOnMock();
    const auto atThisHour = [&] {
        return std::ranges::count_if(platform.GetFutureScheduledNotifications(), [](const auto& reminder) {
            return reminder.scheduledTime.Hour() == DateTime::Now().Hour();
        });
    };
    Leave();
    EXPECT_LT(atThisHour(), 39) << "Five schedules in one hour are no habit yet.";

    // This one is due in the next hour, so it does not add to the 39 counted below.
    Module().ScheduleNotification(100, "Lives", TimeSpan::FromHours(1));
    Leave();
    EXPECT_EQ(atThisHour(), 39) << "The sixth is.";
}

TEST_F(NotificationsTest, StoresTheOldRecordBeforeItsKeyGoes)
{
    // The count is found under either spelling of its name, and a broken list beside it does not
    // spoil it. Text that is no JSON at all gives 0.
    const std::pair<const char*, int> cases[] = {
        {R"({"countOfOpenAppByNotification":4,"scheduledNotifications":[{"messageId":2,"time":"2026-03-05T13:00:00"}]})",
         4},
        {R"({"CountOfOpenAppByNotification":6,"scheduledNotifications":"broken"})", 6},
        {"{", 0},
    };
    StartBackend();
    for (const auto& [json, count] : cases)
    {
        DataCache::SaveString(NotificationsRecord::OldDataSaveId, json);
        // The first Load takes over the old record and drops its key, so the second Load can find
        // the count only where the first stored it. The cases share one store: the last begins
        // with 6 saved by the case before and must still end at 0.
        NotificationsRecord::Load();
        EXPECT_FALSE(DataCache::HasData(NotificationsRecord::OldDataSaveId));
        EXPECT_EQ(NotificationsRecord::Load().countOfOpenAppByNotification, count) << json;
    }
}

TEST_F(NotificationsTest, AsksAtTheSeventhCalmMomentButNotTwiceADay)
{
    // A request is recorded as made today, which blocks another one however many calm moments
    // follow.
    DataCache::SaveLong(AndroidLocalNotificationsPlatform::LastRequestDateTimeKey, DateTime::Now().Ticks());
    Start();
    for (int moment = 0; moment < 8; ++moment)
        EventManager::Instance().EmitOnCanDistractUser();
    RunFrames(2);
    EXPECT_FALSE(Shows("AllowNotifications"));
    // Eight moments leave the counter at 6, one short of asking. It waits there, so that a single
    // moment on the next day is enough to bring up the dialog.
    EXPECT_EQ(DataCache::GetInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey), 6);
    Leave();
    // Without the permission, leaving the app schedules nothing.
    EXPECT_EQ(Module().GetNextNotification(), "");

    StartAnalytics();
    Skip(TimeSpan::FromDays(1).TotalSeconds());
    EventManager::Instance().EmitOnCanDistractUser();
    Tap("AllowNotifications");
    EXPECT_EQ(DateTime(DataCache::GetLong(AndroidLocalNotificationsPlatform::LastRequestDateTimeKey)).Date(),
              DateTime::Today());
    Module().ScheduleNotification(100, "Lives", TimeSpan::FromHours(1), "bell", "owl");
    Leave();
    const auto saved = Device::NotificationCenter::Get().GetSavedIntents();
    // 39 reminders and the one for the lives.
    ASSERT_EQ(saved.size(), 40u);
    const auto lives = std::ranges::find(saved, "Lives", &Device::NotificationIntent::body);
    ASSERT_NE(lives, saved.end());
    EXPECT_EQ(lives->smallIcon, "bell") << "An icon that the game lists is kept.";
    // The large icon asked for, owl, gives way to the default, unlike the small one.
    EXPECT_EQ(lives->largeIcon, AndroidLocalNotificationsPlatform::DefaultLargeIconId);
    // Picks an entry other than the lives: the second if they come first, else the first.
    EXPECT_EQ(saved[lives == saved.begin() ? 1 : 0].smallIcon, AndroidLocalNotificationsPlatform::DefaultIconId);
    EXPECT_EQ(SentEvents("zq_notification_permission_granted").size(), 1u);
}

TEST_F(NotificationsTest, APlayerWhoSaysNeverIsNotReportedAsRefusing)
{
    Device::Settings::Set("notification_answer", "never");
    Start();
    StartAnalytics();
    for (int moment = 0; moment < 7; ++moment)
        EventManager::Instance().EmitOnCanDistractUser();
    RunFrames(2);
    // Shows that the request was really made; without it, the missing event and log line below
    // would prove nothing.
    EXPECT_GT(DataCache::GetLong(AndroidLocalNotificationsPlatform::LastRequestDateTimeKey), 0);
    EXPECT_TRUE(SentEvents("zq_notification_permission_not_granted").empty());
    EXPECT_EQ(log.Count("Requested notification permission finished"), 0);
}

TEST_F(NotificationsTest, CountsALaunchFromANotificationOnce)
{
    Prefs::SetRecord("notification_center", R"({"scheduled":[{"Id":3,"FireTime":1}]})");
    Device::Settings::Set("launch_from_notification", true);
    Start();
    // The launch stays flagged on the device, so leaving twice would give 2 if the module counted
    // it at each visit.
    Leave();
    Leave();
    EXPECT_EQ(NotificationsRecord::Load().countOfOpenAppByNotification, 1);
}

TEST_F(NotificationsTest, OutlivesAFailingDevice)
{
    Device::Settings::Set("os_version", 31);
    // Has to be set before Start, so that the module meets the failing device from the beginning.
    // The failure shows in the log as a count, while the module stays ready.
    Device::Settings::Set("notifications_fail", true);
    Start();
    Leave();
    EXPECT_EQ(Module().Status(), ModuleStatus::Ready);
    EXPECT_GT(log.Count("Failed to schedule, 0 out of 39"), 0);
}

}

}
