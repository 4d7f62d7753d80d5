#include "challenges/core/time_left_text.h"
#include "engine/storage/data_folder.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "events/river/river_adventure_views.h"
#include "metagame/clock/app_time.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/timers/base_timer_controller.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "store/store_test.h"
#include "support/table_pairs.h"

#include <filesystem>
#include <gmock/gmock.h>

// A change of zone or of summer time between two launches: what the player holds, the time left on each countdown as
// the screen shows it, and the event's record are those of the same road in a zone without the change. A countdown to
// a local midnight ends at the midnight of the zone the device is in.

namespace Tumbletile
{
namespace
{

class ZoneChangeTest;

/// A road on which the zone's clock changes while the game is closed.
struct Road
{
    std::string name;
    std::string from;
    /// The zone of the next launch; the same zone where its summer time begins or ends meanwhile.
    std::string to;
    /// When the subject's progress is made.
    DateTime start;
    TimeSpan away;
    /// The same road without the change starts so much earlier, in the first zone: a week before a change of summer
    /// time, at once for a flight, which it does not take.
    TimeSpan twinEarlier = {};
};

struct Subject
{
    std::string name;
    int level = 40;
    bool market = false;
    /// The progress is made so long before the road's start.
    TimeSpan before = {};
    /// At the start: the countdown that the change must not move.
    std::function<void(ZoneChangeTest&)> progress;
    /// The goods, the countdowns as the screen shows them and the record, as text, which must be those of the road
    /// without the change.
    std::function<std::string(ZoneChangeTest&)> read;
    /// What must hold of the reading on every road, and the road's length away.
    std::function<void(ZoneChangeTest&, TimeSpan away)> check = [](ZoneChangeTest&, TimeSpan) {};
};

const std::vector<Road>& Roads();
const std::vector<Subject>& Subjects();

constexpr const char* ReadingFile = "zone-change-reading";

class ZoneChangeTest : public StoreTest, public testing::WithParamInterface<std::tuple<int, int>>
{
public:
    using StoreTest::Buy;
    using StoreTest::GoHome;
    using StoreTest::Hub;
    using StoreTest::OpenBoosterPanel;
    using StoreTest::ScrollAndTap;
    using StoreTest::TapIfShown;
    using StoreTest::TextsUnder;

    void Run()
    {
        const Road& road = Roads().at(std::get<0>(GetParam()));
        const Subject& subject = Subjects().at(std::get<1>(GetParam()));
        const std::int64_t seed = Options().seed;
        const std::string folder = DataFolder::Path();
        const std::string twin = DataFolder::PathOf("twin");
        std::filesystem::create_directories(twin);

        Options().launch.dataPath = twin;
        Travel(road, subject, road.from, road.start - road.twinEarlier);
        EarlierLaunch([&] { DataFolder::Write(ReadingFile, ReadAfterLaunch(subject, road)); });

        Options().launch.dataPath = folder;
        Options().seed = seed;
        Travel(road, subject, road.to, road.start);
        const std::string reading = ReadAfterLaunch(subject, road);
        EXPECT_EQ(reading, DataFolder::Read(Format("twin/{0}", ReadingFile)).value_or("")) << "as without the change";
        CheckClean();
    }

    /// The texts under an object, one line.
    static std::string Shown(const std::string& name) { return Join(" | ", TextsUnder(name)); }

    static DateTime Now() { return AppTime::Get()->CurrentDateTime(); }

private:
    /// Makes the subject's progress in the first zone at `start`, and comes back `away` later in `to`.
    void Travel(const Road& road, const Subject& subject, const std::string& to, DateTime start)
    {
        Clock::SetTimeZone(road.from);
        Options().now = start - subject.before;
        EarlierLaunch([&] {
            LaunchPrepared(subject.level, subject.market, [] {});
            subject.progress(*this);
            GoHome();
            RunFrames(2);
        });
        Options().now = start + road.away;
        Clock::SetTimeZone(to);
        // Both roads read as long after their start, a little after the launch, so that their countdowns show alike.
        _readAt = start + road.away + TimeSpan::FromMinutes(2);
    }

    std::string ReadAfterLaunch(const Subject& subject, const Road& road)
    {
        Relaunch();
        Skip(std::max((_readAt - Clock::UtcNow()).TotalSeconds(), 0.0));
        RunSeconds(1.5);
        subject.check(*this, road.away);
        return subject.read(*this);
    }

    DateTime _readAt;
};

TEST_P(ZoneChangeTest, CountsTheTimeThatPassedAsWithoutTheChange)
{
    Run();
}

using Rows = TablePairs<Roads, Subjects>;
INSTANTIATE_TEST_SUITE_P(Roads, ZoneChangeTest, Rows::Rows(), Rows::Name);

const std::vector<Road>& Roads()
{
    static const std::vector<Road> roads = {
        // At 02:00 the clocks go on to 03:00: 01:40 and 35 minutes later is 03:15.
        {"SummerTimeBegins", "Europe/Berlin", "Europe/Berlin", DateTime(2026, 3, 29, 0, 40, 0, DateTimeKind::Utc),
         TimeSpan::FromMinutes(35), TimeSpan::FromDays(7)},
        // At 03:00 the clocks go back to 02:00: 02:40 and 35 minutes later is 02:15.
        {"SummerTimeEnds", "Europe/Berlin", "Europe/Berlin", DateTime(2026, 10, 25, 0, 40, 0, DateTimeKind::Utc),
         TimeSpan::FromMinutes(35), TimeSpan::FromDays(7)},
        // Across the date line: the calendar leaps 22 hours on, or back.
        {"LosAngelesToKiritimati", "America/Los_Angeles", "Pacific/Kiritimati",
         DateTime(2026, 3, 4, 18, 0, 0, DateTimeKind::Utc), TimeSpan::FromMinutes(10)},
        {"KiritimatiToLosAngeles", "Pacific/Kiritimati", "America/Los_Angeles",
         DateTime(2026, 3, 4, 18, 0, 0, DateTimeKind::Utc), TimeSpan::FromMinutes(10)},
        {"LosAngelesToKolkata", "America/Los_Angeles", "Asia/Kolkata",
         DateTime(2026, 3, 4, 18, 0, 0, DateTimeKind::Utc), TimeSpan::FromMinutes(10)},
    };
    return roads;
}

std::string Goods()
{
    const DataManager& hub = *DataManager::Get();
    return Format("coins {0} lives {1} powerup1 {2} booster1 {3} extra_time {4}", hub.GetInventoryAmountOf("coins"),
                  hub.GetInventoryAmountOf("lives"), hub.GetInventoryAmountOf("powerup1"),
                  hub.GetInventoryAmountOf("booster1"), hub.GetInventoryAmountOf(ConstantsDEZ::BOOSTER2_KEY));
}

/// The lives' counter, and the unlimited boosters as the booster panel shows them.
std::string LivesAndBoosters(ZoneChangeTest& test)
{
    std::string shown = Format("lives [{0}] ", ZoneChangeTest::Shown("Lives"));
    test.OpenBoosterPanel();
    shown += Format("booster1 [{0}] booster2 [{1}] ", ZoneChangeTest::Shown("Booster1Toggle"),
                    ZoneChangeTest::Shown("Booster2Toggle"));
    test.GoHome();
    return shown + Goods();
}

/// The minutes left of an unlimited item, none when it has run out.
double UnlimitedMinutes(const char* item)
{
    const DataManager& hub = *DataManager::Get();
    return hub.GetUnlimitedStateOf(item) ? hub.GetUnlimitedTimerOf(item)->TimeRemaining().TotalMinutes() : 0;
}

const std::vector<Subject>& Subjects()
{
    static const std::vector<Subject> subjects = {
        {
            .name = "ALifeRefilling",
            .progress = [](ZoneChangeTest&) { ZoneChangeTest::Hub().DebugChangeInventoryItemAmount("lives", -3); },
            .read = [](ZoneChangeTest&) { return Format("lives [{0}] ", ZoneChangeTest::Shown("Lives")) + Goods(); },
        },
        {
            // A day of unlimited lives and half a day of unlimited boosters.
            .name = "UnlimitedBought",
            .market = true,
            .progress =
                [](ZoneChangeTest& test) {
                    test.Tap("StoreTab");
                    test.Buy("Buy_bundle_large");
                    test.TapIfShown("PurchaseOk");
                },
            .read = LivesAndBoosters,
            .check =
                [](ZoneChangeTest&, TimeSpan away) {
                    const double sinceBought = away.TotalMinutes() + 2;
                    EXPECT_NEAR(UnlimitedMinutes(ConstantsDEZ::LIVES_KEY), 24 * 60 - sinceBought, 2);
                    EXPECT_NEAR(UnlimitedMinutes(ConstantsDEZ::BOOSTER1_KEY), 12 * 60 - sinceBought, 2);
                },
        },
        {
            .name = "UnlimitedWon",
            .progress =
                [](ZoneChangeTest&) {
                    ZoneChangeTest::Hub().UpdateUserInventoryFromRewards(
                        {BaseReward::Unlimited("lives", 36 * 60), BaseReward::Unlimited("booster1", 90)}, true);
                },
            .read = LivesAndBoosters,
            .check =
                [](ZoneChangeTest&, TimeSpan away) {
                    EXPECT_NEAR(UnlimitedMinutes(ConstantsDEZ::BOOSTER1_KEY), 90 - away.TotalMinutes() - 2, 2);
                },
        },
        {
            // A race lasts a day, here from the day before, so that the change of summer time falls in its last hour.
            .name = "TheRiversRace",
            .level = 50,
            .before = TimeSpan::FromHours(23),
            .progress =
                [](ZoneChangeTest& test) {
                    RiverAdventureController::Get()->ActivateRiverAdventure(true);
                    test.Until("RiverInfoOk");
                    test.RunSeconds(2);
                    test.Tap("RiverInfoOk");
                    test.RunSeconds(4);
                },
            .read =
                [](ZoneChangeTest&) {
                    const RiverAdventureDataManager& record = *RiverAdventureDataManager::Get();
                    return Format("button [{0}] racing {1} expired {2} lost {3} score {4} ",
                                  ZoneChangeTest::Shown("RiverButtonSlot"), record.GetShowWhatYouLose(),
                                  record.GetIsExpired(), record.GetRaceLost(), record.GetCurrentScore()) +
                           Goods();
                },
            .check =
                [](ZoneChangeTest&, TimeSpan away) {
                    const RiverAdventureController& river = *RiverAdventureController::Get();
                    const double day = 60 - away.TotalMinutes() - 2;
                    EXPECT_NEAR(river.ThisAdventureTimeRemaining().TotalMinutes(),
                                std::min(day, river.TimeUntilEndOfEvent().TotalMinutes()), 2);
                },
        },
        {
            // Its window ends at a midnight of the local calendar.
            .name = "TheJigsawsWindow",
            .level = 60,
            .progress =
                [](ZoneChangeTest& test) {
                    test.Tap("JigsawButton");
                    test.Tap("JigsawStart");
                    test.Until("JigsawPanel");
                    test.TapIfShown("JigsawInfoOk");
                },
            .read =
                [](ZoneChangeTest&) {
                    JigsawDataManager& record = JigsawController::Get()->Record();
                    const DateTime end(record.GetEventEndTime());
                    const DateTime unlocked = record.GetProperActivationDate(ZoneChangeTest::Now());
                    return Format("ends {0} days after it unlocked at {1} started {2} pieces {3} picture {4} ",
                                  (end.Date() - unlocked.Date()).TotalDays(), end.ToString("HH:mm"),
                                  !record.GetFirstTimeShowing(), record.GetAmountOfAvailablePieces(),
                                  record.GetLastEventIndex()) +
                           Goods();
                },
            .check =
                [](ZoneChangeTest&, TimeSpan) {
                    const DateTime end(JigsawController::Get()->Record().GetEventEndTime());
                    EXPECT_EQ(end.TimeOfDay(), TimeSpan());
                    // What is left is real time, so a summer time that begins on the way takes an hour from it.
                    const TimeSpan left = end.WithKind(DateTimeKind::Local).ToUniversalTime() - Clock::UtcNow();
                    EXPECT_THAT(ZoneChangeTest::TextsUnder("JigsawButtonSlot"),
                                testing::Contains(TimeLeftText::TwoUnits(left)));
                },
        },
    };
    return subjects;
}

}
}
