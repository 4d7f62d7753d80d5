#include "../scenes/home_test.h"

#include "device/notifications/notification_center.h"
#include "device/settings.h"
#include "metagame/notifications/dez_notifications_manager.h"
#include "platform/localization/localization_controller.h"
#include "platform/notifications/local_notifications.h"
#include "runtime/clock.h"

#include <functional>
#include <optional>

// The notice that the lives are full rings by the device's clock, and the lives refill by the game's. Whatever the
// device's clock does while the game runs, the notice that the device holds once the game has gone to the background
// comes when the lives are full.

namespace Tumbletile
{
namespace
{

class LivesNoticeTest;

struct ClockChange
{
    std::string name;
    std::function<void(LivesNoticeTest&)> change;
    /// Far enough for the game to take it as a leap of the clock at once; a smaller change waits for the background.
    bool leaps = true;
};

class LivesNoticeTest : public HomeTest, public testing::WithParamInterface<ClockChange>
{
protected:
    static std::string NoticeText()
    {
        return LocalizationController::Get(DezNotificationsManager::RefilledLivesNotificationKey);
    }

    /// The reading of the device's clock for which the game holds the notice.
    static std::optional<DateTime> HeldByTheGame()
    {
        for (const LocalNotificationData& notice : LocalNotifications::Instance()->CustomNotifications())
            if (notice.id == DezNotificationsManager::RefilledLivesNotificationId)
                return notice.scheduledTime;
        return std::nullopt;
    }

    /// The reading for which the device holds it, once the game has gone to the background and come back.
    std::optional<DateTime> HeldByTheDevice()
    {
        SetFocus(false);
        SetFocus(true);
        RunFrames(2);
        for (const Device::NotificationIntent& intent : Device::NotificationCenter::Get().GetSavedIntents())
            if (intent.body == NoticeText())
                return DateTime::FromUnixMilliseconds(intent.fireTime);
        return std::nullopt;
    }

    /// Lets real time pass until the device's clock reads that, in steps shorter than the clock is set back by, and
    /// the timers look at the clock.
    void PassUntil(DateTime reading)
    {
        const TimeSpan step = TimeSpan::FromSeconds(10);
        const TimeSpan lastSeconds = TimeSpan::FromSeconds(1.5);
        while (Clock::UtcNow() + step < reading - lastSeconds)
        {
            Clock::Advance(step);
            RunFrames(1);
        }
        Clock::Advance(std::max(reading - lastSeconds - Clock::UtcNow(), TimeSpan::Zero()));
        RunSeconds(lastSeconds.TotalSeconds());
    }

    static int Lives() { return Hub().GetInventoryAmountOf("lives"); }
};

TEST_P(LivesNoticeTest, TheDeviceRingsTheNoticeWhenTheLivesAreFull)
{
    Device::Settings::Set("os_version", 31);
    LaunchAtHome(40);
    SetAmount("lives", 2);
    RunSeconds(2);
    ASSERT_TRUE(HeldByTheGame());

    GetParam().change(*this);
    RunSeconds(1.5);
    const std::optional<DateTime> held = HeldByTheGame();
    const std::optional<DateTime> rung = HeldByTheDevice();
    if (Lives() == 5)
    {
        // The game counted the change as time passing, and has refilled them.
        EXPECT_FALSE(held);
        EXPECT_FALSE(rung);
        return;
    }
    ASSERT_TRUE(held);
    ASSERT_TRUE(rung);
    if (GetParam().leaps)
        EXPECT_NEAR((*held - *rung).TotalSeconds(), 0, 1) << "rescheduled as the clock leapt";

    const TimeSpan margin = TimeSpan::FromSeconds(5);
    PassUntil(*rung - margin);
    EXPECT_LT(Lives(), 5) << "the notice is not yet due";
    PassUntil(*rung + margin);
    EXPECT_EQ(Lives(), 5) << "the notice is due";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LivesNoticeTest,
    testing::Values(ClockChange{.name = "SetBackAWeek", .change = [](LivesNoticeTest& test) { test.Skip(-7 * 86400); }},
                    ClockChange{.name = "SetBackAWeekThenOnThreeDays",
                                .change =
                                    [](LivesNoticeTest& test) {
                                        test.Skip(-7 * 86400);
                                        test.RunSeconds(1);
                                        test.Skip(3 * 86400);
                                    }},
                    ClockChange{.name = "SetBackAWeekThenRightButFiveSeconds",
                                .change =
                                    [](LivesNoticeTest& test) {
                                        test.Skip(-7 * 86400);
                                        test.RunSeconds(60);
                                        test.Skip(7 * 86400 - 5);
                                    }},
                    ClockChange{.name = "SetOnAnHour", .change = [](LivesNoticeTest& test) { test.Skip(3600); }},
                    ClockChange{.name = "SetBackHalfAMinute",
                                .change = [](LivesNoticeTest& test) { test.Skip(-30); },
                                .leaps = false}),
    [](const testing::TestParamInfo<ClockChange>& info) { return info.param.name; });

}
}
