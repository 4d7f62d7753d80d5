#include "challenges/core/date_challenge_properties.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "engine/storage/data_folder.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_properties.h"
#include "events/fortune_wheel/fortune_wheel_controller.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_data_manager.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/renovate/renovate_controller.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "metagame/clock/app_time.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "store/endless_sale/endless_sale_controller.h"
#include "store/pick_one_sale/pick_one_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/store_test.h"
#include "support/table_pairs.h"

#include <sstream>

// Every event, challenge and sale that stores an end, launched eight times three hours apart: in the weeks that summer
// time begins and ends, in an ordinary week, and across a flight west. At each launch its countdown is the real time
// until its stored end, read in the zone the device is in, a stored end stays as it was until it has passed, and a
// subject closes only once no real time is left until the end it stored.

namespace Tumbletile
{
namespace
{

/// Eight launches three hours apart from `start` in `zone`, the first two there and, after a flight, the rest in
/// `laterZone`.
struct Week
{
    std::string name;
    DateTime start;
    std::string zone = "Europe/Berlin";
    std::string laterZone = zone;
    /// Changes the settings after each launch, before the subject is read.
    std::function<void()> settings = [] {};
};

/// What one launch reads of a subject.
struct Reading
{
    /// The subject's window or race is running, so it has an end to count down to.
    bool running = false;
    /// Each stored form of the end, which must not move while it runs.
    std::vector<std::int64_t> stored;
    TimeSpan left;
    /// The real time from the device's clock until the end.
    TimeSpan realLeft;
};

struct Subject
{
    std::string name;
    /// Joins it at the first launch, where the subject is one that the player joins.
    std::function<void(StoreTest&)> join = [](StoreTest&) {};
    std::function<Reading()> read;
};

const std::vector<Week>& Weeks();
const std::vector<Subject>& Subjects();

constexpr int Launches = 8;
constexpr int LaunchesBeforeTheFlight = 2;
constexpr const char* ReadingsFile = "stored-end-readings";

/// The real time until the local clock reads `localTicks`, by the rules of the zone the device is in now.
TimeSpan RealTimeUntilReading(std::int64_t localTicks)
{
    return DateTime(localTicks, DateTimeKind::Local).ToUniversalTime() - Clock::UtcNow();
}

/// A challenge's window: the end in its record and `TimeUntilEndOfEvent`.
template <class Controller>
Reading WindowOf()
{
    const auto challenge = Controller::Get();
    const std::int64_t end = challenge->GetDataManager()->GetEventEndTime();
    const TimeSpan left = challenge->TimeUntilEndOfEvent();
    return {.running = left > TimeSpan(), .stored = {end}, .left = left, .realLeft = RealTimeUntilReading(end)};
}

class StoredEndTest : public StoreTest, public testing::WithParamInterface<std::tuple<int, int>>
{
protected:
    void Run()
    {
        const Week& week = Weeks().at(std::get<0>(GetParam()));
        const Subject& subject = Subjects().at(std::get<1>(GetParam()));
        Clock::SetTimeZone(week.zone);
        Options().now = week.start;
        for (int launch = 0; launch < Launches; ++launch)
        {
            if (launch == LaunchesBeforeTheFlight)
                Clock::SetTimeZone(week.laterZone);
            const auto steps = [&] {
                if (launch == 0)
                {
                    LaunchPrepared(60, false, [] {});
                    subject.join(*this);
                    GoHome();
                }
                else
                {
                    Relaunch();
                }
                week.settings();
                RunSeconds(1);
                Write(subject.read());
            };
            if (launch + 1 < Launches)
            {
                EarlierLaunch(steps);
                StayAway(TimeSpan::FromHours(3));
            }
            else
            {
                steps();
            }
        }
        Check(ReadAll());
        CheckClean();
    }

private:
    struct Line
    {
        Reading reading;
        DateTime now;
    };

    static void Write(const Reading& reading)
    {
        std::string line = Format("{0} {1} {2} {3} {4}", reading.running ? 1 : 0, reading.left.Ticks(),
                                  reading.realLeft.Ticks(), Clock::UtcNow().Ticks(), reading.stored.size());
        for (const std::int64_t end : reading.stored)
            line += Format(" {0}", end);
        DataFolder::Write(ReadingsFile, DataFolder::Read(ReadingsFile).value_or("") + line + "\n");
    }

    static std::vector<Line> ReadAll()
    {
        std::vector<Line> lines;
        std::istringstream text(DataFolder::Read(ReadingsFile).value_or(""));
        int running = 0;
        std::int64_t left = 0, realLeft = 0, now = 0;
        std::size_t count = 0;
        while (text >> running >> left >> realLeft >> now >> count)
        {
            Line line{.reading = {.running = running != 0,
                                  .stored = {},
                                  .left = TimeSpan(left),
                                  .realLeft = TimeSpan(realLeft)},
                      .now = DateTime(now, DateTimeKind::Utc)};
            line.reading.stored.resize(count);
            for (std::int64_t& end : line.reading.stored)
                text >> end;
            lines.push_back(std::move(line));
        }
        return lines;
    }

    static void Check(const std::vector<Line>& lines)
    {
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(Launches));
        const Line* previous = nullptr;
        int running = 0;
        for (std::size_t launch = 0; launch < lines.size(); ++launch)
        {
            const Line& line = lines[launch];
            const Reading& reading = line.reading;
            if (!reading.running)
            {
                EXPECT_LE(reading.realLeft.TotalSeconds(), 1)
                    << "launch " << launch + 1 << ": closed with real time left until its stored end";
                previous = nullptr;
                continue;
            }
            ++running;
            EXPECT_NEAR(reading.left.TotalSeconds(), reading.realLeft.TotalSeconds(), 5)
                << "launch " << launch + 1 << ": the countdown is the real time left";
            // An end is replaced only by the next window's, once it has passed.
            if (previous && previous->reading.stored != reading.stored)
                EXPECT_LE((previous->reading.realLeft - (line.now - previous->now)).TotalSeconds(), 1)
                    << "launch " << launch + 1 << ": the stored end moved from "
                    << DateTime(previous->reading.stored.front()).ToString("yyyy-MM-dd HH:mm:ss.fffffff") << " to "
                    << DateTime(reading.stored.front()).ToString("yyyy-MM-dd HH:mm:ss.fffffff") << " before it passed";
            previous = &line;
        }
        EXPECT_GE(running, 2) << "the subject runs at two launches at least";
    }
};

TEST_P(StoredEndTest, CountsTheRealTimeLeftAndHoldsItsEnd)
{
    Run();
}

using Rows = TablePairs<Weeks, Subjects>;
INSTANTIATE_TEST_SUITE_P(Weeks, StoredEndTest, Rows::Rows(), Rows::Name);

const std::vector<Week>& Weeks()
{
    // Summer time begins on Sunday 29 March at 02:00 and ends on Sunday 25 October at 03:00; Thursday 13:00 is 12:00
    // UTC before summer time and 11:00 in it.
    static const std::vector<Week> weeks = {
        {"SummerTimeBegins", DateTime(2026, 3, 26, 12, 0, 0, DateTimeKind::Utc)},
        {"SummerTimeEnds", DateTime(2026, 10, 22, 11, 0, 0, DateTimeKind::Utc)},
        {"Ordinary", DateTime(2026, 3, 19, 12, 0, 0, DateTimeKind::Utc)},
        // From a Friday, when every window is open. Los Angeles is eight hours behind: the calendar holds until its
        // local time catches up.
        {"FlightWest", DateTime(2026, 3, 20, 12, 0, 0, DateTimeKind::Utc), "Europe/Berlin", "America/Los_Angeles"},
        // Lord Howe Island's summer time, half an hour, ends on Sunday 5 April at 02:00.
        {"LordHoweSummerTimeEnds", DateTime(2026, 4, 2, 2, 0, 0, DateTimeKind::Utc), "Australia/Lord_Howe"},
        // The pick-one sale from Thursday 03:00 lasts its 72 hours until 02:00 in the hour that comes twice, its
        // second time. The sixth launch comes at 02:30 the first time, with half an hour left.
        {.name = "HoursEndInTheRepeatedHour",
         .start = DateTime(2026, 10, 24, 9, 30, 0, DateTimeKind::Utc),
         .settings =
             [] {
                 const auto sale = PickOneSaleController::Get();
                 auto& window = dynamic_cast<DateHandler&>(*sale->GetProperties());
                 window.activationDay = DayOfWeek::Thursday;
                 window.activationTimeHour = 3;
                 window.durationHours = 72;
                 sale->OnDayChanged(AppTime::Get()->CurrentDateTime());
             }},
        // The same hours for every event and sale that sets its window by them and asks whether its end has passed,
        // until that end: the sixth launch finds the local clock past the end's reading with half an hour of real
        // time left. After the end each has its own window again.
        {.name = "EventsEndInTheRepeatedHour",
         .start = DateTime(2026, 10, 24, 9, 30, 0, DateTimeKind::Utc),
         .settings =
             [] {
                 if (AppTime::Get()->CurrentInstant() >= DateTime(2026, 10, 25, 1, 0, 0, DateTimeKind::Utc))
                     return;
                 const auto endInTheRepeatedHour = [](DateHandler& window) {
                     window.activationDay = DayOfWeek::Thursday;
                     window.activationTimeHour = 3;
                     window.durationHours = 72;
                     window.minimumStartHours = 0;
                 };
                 const auto race = CarRaceController::Get();
                 const auto raceSettings = race->GetProperties().As<CarRaceProperties>();
                 endInTheRepeatedHour(raceSettings->normalSettings);
                 endInTheRepeatedHour(raceSettings->conditionalSettings);
                 std::vector<Ref<BaseChallengeController>> byHours = {
                     GemChallengeController::Get(), EndlessSaleController::Get(), PickOneSaleController::Get()};
                 // A river race that runs keeps the week it began in, which its end was cut to.
                 if (RiverAdventureDataManager::Get()->GetCurrentAdventureEndInstant() == 0)
                     byHours.push_back(RiverAdventureController::Get());
                 for (const auto& controller : byHours)
                     endInTheRepeatedHour(dynamic_cast<DateHandler&>(*controller->GetProperties()));
                 for (const auto& controller : byHours)
                     controller->OnDayChanged(AppTime::Get()->CurrentDateTime());
                 race->OnDayChanged(AppTime::Get()->CurrentDateTime());
             }},
    };
    return weeks;
}

const std::vector<Subject>& Subjects()
{
    static const std::vector<Subject> subjects = {
        {
            .name = "GemHunt",
            .join =
                [](StoreTest&) {
                    if (GemChallengeDataManager::Get()->GetFirstTimeShowing())
                        GemChallengeController::Get()->OnActivateChallenge();
                    ASSERT_TRUE(GemChallengeDataManager::Get()->GetIsExpired());
                },
            .read = WindowOf<GemChallengeController>,
        },
        {.name = "Tournament", .read = WindowOf<TournamentController>},
        {.name = "WeeklyChallenge", .read = WindowOf<WeeklyChallengeController>},
        {.name = "FortuneWheel", .read = WindowOf<FortuneWheelController>},
        {.name = "CarRace", .read = WindowOf<CarRaceController>},
        {.name = "RiverWeek", .read = WindowOf<RiverAdventureController>},
        {
            // A race lasts a day, on the game clock's moment.
            .name = "RiverRace",
            .join =
                [](StoreTest& test) {
                    RiverAdventureController::Get()->ActivateRiverAdventure(true);
                    test.Until("RiverInfoOk");
                    test.RunSeconds(2);
                    test.Tap("RiverInfoOk");
                    test.RunSeconds(4);
                },
            .read =
                [] {
                    const RiverAdventureDataManager& record = *RiverAdventureDataManager::Get();
                    const std::int64_t instant = record.GetCurrentAdventureEndInstant();
                    const TimeSpan left = RiverAdventureController::Get()->ThisAdventureTimeRemaining();
                    return Reading{.running = instant != 0 && left > TimeSpan(),
                                   .stored = {instant, record.GetCurrentAdventureEndTime()},
                                   .left = left,
                                   .realLeft = DateTime(instant, DateTimeKind::Utc) - Clock::UtcNow()};
                },
        },
        {.name = "Jigsaw", .read = WindowOf<JigsawController>},
        {.name = "Renovate", .read = WindowOf<RenovateController>},
        {.name = "DailyRewards", .read = WindowOf<DailyRewardController>},
        {.name = "PuzzleSale", .read = WindowOf<PuzzleSaleController>},
        {.name = "EndlessSale", .read = WindowOf<EndlessSaleController>},
        {.name = "PickOneSale", .read = WindowOf<PickOneSaleController>},
    };
    return subjects;
}

}
}
