#include "../challenges/tournament_test.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/daily_reward_properties.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/tournament/tournament_properties.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "drive/way_through.h"
#include "engine/storage/data_folder.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_properties.h"
#include "events/fortune_wheel/fortune_wheel_controller.h"
#include "events/fortune_wheel/fortune_wheel_data_manager.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_data_manager.h"
#include "events/gem_challenge/gem_challenge_properties.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_machine.h"
#include "events/jigsaw/jigsaw_properties.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_properties.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/stored_end.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/timers/base_timer_controller.h"
#include "runtime/format.h"
#include "runtime/json.h"
#include "store/endless_sale/endless_sale_controller.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/endless_sale/endless_sale_properties.h"
#include "store/pick_one_sale/pick_one_data_manager.h"
#include "store/pick_one_sale/pick_one_sale_controller.h"
#include "store/pick_one_sale/pick_one_sale_properties.h"
#include "store/purchase/store_item_info.h"
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"
#include "store/store_test.h"

#include <filesystem>
#include <sstream>

// Every event, sale and challenge makes its claim, spin or purchase on either side of the calendar's edges: midnight,
// the end of its window and the turn of its week, with the game running across the edge or killed before it and
// launched again after. A case fails on an exception, handled or not, on a prize paid twice or lost, and on a record
// whose stored members change. Each subject also meets a device's clock set back and returned, or wrong for days,
// and must then stand as on a road with a right clock. To add a subject, give it a row in `Subjects()`.

namespace Tumbletile
{
namespace
{

class SweepTest;

/// The player's goods: a count of each item, and the minutes left of each unlimited one as "ITEM:unlimited".
using Goods = std::map<std::string, double>;

enum class Moment
{
    Midnight,
    WindowEnd,
    WeekTurn,
};

/// How a subject is brought to its action, and what the action pays.
struct Subject
{
    std::string name;
    /// The key of the record that holds the subject's progress.
    std::string recordKey;
    int level = 40;
    /// The first day of the subject's own week.
    DayOfWeek weekStarts = DayOfWeek::Monday;
    /// Where the window's end is midnight or the turn of the week, those rows stand for it too, and check that it is.
    Moment windowEnds = Moment::WindowEnd;
    bool sale = false;
    DateTime start = DateTime(2026, 3, 4, 10, 0, 0);
    /// Empty for goods that keep no calendar: they meet only the clock set back.
    std::function<BaseChallengeController&()> controller = {};
    /// Before the launch, with the data open.
    std::function<void()> store = [] {};
    /// At every launch: makes what the action draws certain, in the settings, which nothing stores.
    std::function<void()> fixDraws = [] {};
    /// On the home screen, brings the subject up to its action.
    std::function<void(SweepTest&)> prepare = [](SweepTest&) {};
    /// Before the clock moves on to the action: opens the panel on which it is made, which stays open meanwhile.
    std::function<void(SweepTest&)> approach = [](SweepTest&) {};
    /// What the action pays, asked just before it.
    std::function<RewardList()> prize;
    /// Makes the action from wherever the game stands, reopening its panel if the moment has closed it. Says whether
    /// the game offered it.
    std::function<bool(SweepTest&)> act;
    /// Tries the action again at a later launch, where `act` would first set up what it claims.
    std::function<bool(SweepTest&)> retry = {};
    /// The edition with ads has neither lives nor boosters.
    bool iapOnly = false;
    /// It numbers its weeks, so its week turn is met where the number falls back to 1 at New Year.
    bool countsWeeks = false;
};

const std::vector<Subject>& Subjects();

/// A device's clock that is wrong for longer than a launch, after the action.
enum class Drift
{
    None,
    /// A year ahead for one launch, then corrected, then a launch a day for four days.
    AYearAheadOnce,
    /// Three weeks behind from the next launch on, a launch a day.
    ThreeWeeksBehind,
};

struct Case
{
    int subject;
    Moment moment = Moment::Midnight;
    /// From the moment, in seconds.
    int offset = 0;
    bool kill = false;
    /// The store takes its time to start at the launch of the action.
    bool slowStore = false;
    GameConfig edition = GameConfig::Iap;
    /// The clock is set back by so many hours between two launches after the action, and then returns.
    int hoursBack = 0;
    Drift drift = Drift::None;
    /// The week turn is that of this year's first Monday, from the last week of the year before.
    int newYear = 0;
};

constexpr const char* MomentKey = "sweep-moment";
constexpr const char* GoodsKey = "sweep-goods";
constexpr const char* NamesKey = "sweep-names";
constexpr const char* RecordFile = "sweep-record";
constexpr const char* TimeFile = "sweep-time";

RewardList Coins(int amount)
{
    return {BaseReward::Counted("coins", amount)};
}

class SweepTest : public StoreTest, public testing::WithParamInterface<Case>
{
public:
    using StoreTest::Buy;
    using StoreTest::Hub;
    using StoreTest::ScrollAndTap;
    using StoreTest::TapIfShown;

    /// Finds the subject's panel open, or opens it by its button, from the home screen if need be.
    bool Open(const std::string& button, const std::string& inside)
    {
        if (Shows(inside))
            return true;
        if (!Sight::TapPoint(button))
            GoHome();
        return TapIfShown(button) && TryRunUntil([&] { return Shows(inside); }, 5);
    }

    /// Opens the river's board on its island's offer to leave with the prize. Closing the board would turn the offer
    /// down, so only the popups in front of it are closed.
    bool OpenRiver()
    {
        const auto river = RiverAdventureController::Get();
        constexpr std::string_view close[] = {"Close"};
        for (int step = 0; step < 40; ++step)
        {
            if (Sight::TapPoint("RiverLeave"))
                return true;
            if (Shows("RiverLeave") && WayThrough::TapFirstOf(*this, close))
                continue;
            if (river->IsOpenNow())
                RunSeconds(0.5);
            else if (!WayThrough::TapFirstOf(*this, close))
                river->OpenMainPanel();
        }
        return false;
    }

    /// Opens the sale's panel. A store that is not ready yet first sees it opened and closed.
    void OpenSale(const std::string& button, const std::string& offer)
    {
        if (!StoreUtility::IsReady())
        {
            if (Open(button, offer))
                Tap("Close");
            RunUntil(StoreUtility::IsReady, "the market");
        }
        Open(button, offer);
        RunSeconds(1);
    }

    bool BuyOnSale(const std::string& button, const std::string& offer)
    {
        if (!Open(button, offer))
            return false;
        Buy(offer);
        RunSeconds(3);
        return true;
    }

    void Run()
    {
        const Case row = GetParam();
        const Subject& subject = Subjects().at(row.subject);
        Options().now = row.newYear > 0 ? BeforeNewYear(row.newYear) : subject.start;
        Options().launch.config = row.edition;
        if (row.hoursBack > 0)
        {
            RunClockBack(row, subject);
            return;
        }
        if (row.drift != Drift::None)
        {
            RunDrift(row, subject);
            return;
        }
        if (!row.kill)
        {
            LaunchFor(subject);
            const DateTime moment = MomentOf(subject, row.moment);
            subject.approach(*this);
            ActAndCheck(subject, row.moment, moment, row.offset);
            return;
        }

        // Left a minute before the moment, and launched again half a minute before the action or, for an action after
        // the moment, once it has passed.
        EarlierLaunch(
            [&] {
                LaunchFor(subject);
                const DateTime moment = MomentOf(subject, row.moment);
                Prefs::SetString(MomentKey, Format("{0}", moment.Ticks()));
                Skip((moment.AddSeconds(std::min(row.offset, 0) - 60) - Now()).TotalSeconds());
                RunFrames(2);
            },
            Ending::Kill);
        StayAway(TimeSpan::FromSeconds(row.offset < 0 ? 30 : 60 + std::max(1, row.offset - 30)));
        EarlierLaunch(
            [&] {
                OpenData();
                if (row.slowStore)
                    DataFolder::Write("device.json", R"({"billing_start_seconds": 8})");
                // The popups that the launch brings are left for the approach to meet.
                LaunchGame();
                RunUntil([] { return static_cast<bool>(World::Find<HomeScreenPanel>()); }, "the home screen");
                RunSeconds(2);
                subject.fixDraws();
                subject.approach(*this);
                const DateTime moment(std::stoll(Prefs::GetString(MomentKey)));
                const Goods paid = ActAndCheck(subject, row.moment, moment, row.offset);
                Prefs::SetString(GoodsKey, Write(paid));
                Prefs::SetString(NamesKey, MemberNames(subject.recordKey));
                RunFrames(2);
            },
            Ending::Kill);

        // Nothing is paid again, or taken back, at the next start.
        StayAway(TimeSpan::FromMinutes(2));
        Relaunch();
        ExpectGoods(Read(Prefs::GetString(GoodsKey)), "after a relaunch");
        EXPECT_EQ(MemberNames(subject.recordKey), Prefs::GetString(NamesKey));
        ExpectClean();
    }

private:
    static DateTime Now() { return AppTime::Get()->CurrentDateTime(); }

    /// Wednesday 10:00 before the first Monday of the year, with which its week 1 begins.
    static DateTime BeforeNewYear(int year)
    {
        DateTime monday(year, 1, 1);
        while (monday.DayOfWeek() != DayOfWeek::Monday)
            monday = monday.AddDays(1);
        return monday.AddDays(-5).AddHours(10);
    }

    /// The action 20 minutes after midnight, made as the running rows make it, in a launch that is then quit.
    void ActAfterMidnight(const Subject& subject)
    {
        EarlierLaunch([&] {
            LaunchFor(subject);
            subject.approach(*this);
            ActAndCheck(subject, Moment::Midnight, Now().Date().AddDays(1), 20 * 60);
            EXPECT_TRUE(_offered) << "the action is offered, so that the wrong clock has something to undo";
        });
    }

    /// After the action the clock is set back before the next launch, which tries the action again and is killed,
    /// and returns to where it was for the last, which tries it once more. The goods and the record are then those of
    /// the same road without the step back, which a copy of the data takes first.
    void RunClockBack(const Case& row, const Subject& subject)
    {
        ActAfterMidnight(subject);
        const DateTime left = Options().now;
        const std::int64_t seed = Options().seed;
        const DriverOptions::Machine machine = Options().machine;
        const std::string road = Options().launch.dataPath;
        const std::string twin = CopyOfData("twin");

        // Both roads, each a device of its own, take the same seeds and come back at the same time.
        const auto comeBack = [&](const std::string& folder, TimeSpan back) {
            Options().launch.dataPath = folder;
            Options().seed = seed;
            Options().machine = machine;
            Options().now = left - back + TimeSpan::FromSeconds(30);
            EarlierLaunch([&] { TryAgain(subject); }, Ending::Kill);
            Options().now = left + TimeSpan::FromMinutes(10);
        };
        comeBack(twin, TimeSpan());
        EarlierLaunch([&] {
            TryAgain(subject);
            KeepForTwin(subject, "");
        });
        comeBack(road, TimeSpan::FromHours(row.hoursBack));
        TryAgain(subject);
        ExpectAsTwin(subject, "", "as without the step back");
    }

    /// After the action the device's clock is wrong: a year ahead for one launch that tries the action again and is
    /// killed, and then right; or three weeks behind from the next launch on. Four launches a day apart on the
    /// device's clock each try the action again, the first of them killed.
    ///
    /// The game's time never goes back, and while the device's clock is behind it moves on by the real time that
    /// passes on the machine. So on the game's clock the first of those launches comes just after the last one before
    /// the device fell behind, and each of the others a day after the one before: the game stays as far ahead of the
    /// device as it was. The road to compare with is the same one on a device whose clock reads the game's time all
    /// along: from a copy of the data, with the same seeds, its four launches come 30 seconds after that last launch
    /// and a day apart. After each launch the game's time, the goods, the minutes left of each unlimited good and of
    /// the next life, and the subject's record must be that road's.
    void RunDrift(const Case& row, const Subject& subject)
    {
        ActAfterMidnight(subject);
        const DateTime acted = Options().now;
        if (row.drift == Drift::AYearAheadOnce)
        {
            Options().now = acted.AddMonths(12) + TimeSpan::FromSeconds(30);
            EarlierLaunch([&] { TryAgain(subject); }, Ending::Kill);
        }
        const DateTime held = Options().now;
        const DateTime device = row.drift == Drift::AYearAheadOnce ? acted : acted - TimeSpan::FromDays(21);
        const std::int64_t seed = Options().seed;
        const DriverOptions::Machine machine = Options().machine;
        const std::string road = Options().launch.dataPath;
        const std::string twin = CopyOfData("twin");

        constexpr int launches = 4;
        const auto daily = [&](const std::string& folder, DateTime first, bool kept) {
            Options().launch.dataPath = folder;
            Options().seed = seed;
            Options().machine = machine;
            for (int day = 0; day < launches; ++day)
            {
                // Real time passes as between the twin's launches, the device's clock wrong by as much as it is.
                const DateTime device = first + TimeSpan::FromDays(day);
                StayAway(day == 0 ? TimeSpan::FromSeconds(30) : device - Options().now);
                Options().now = device;
                const std::string tag = Format("-{0}", day);
                const auto launch = [&] {
                    TryAgain(subject);
                    if (kept)
                        ExpectAsTwin(subject, tag, Format("as on a right clock, day {0}", day + 1));
                    else
                        KeepForTwin(subject, tag);
                };
                if (kept && day + 1 == launches)
                    launch();
                else
                    EarlierLaunch(launch, day == 0 ? Ending::Kill : Ending::Quit);
            }
        };
        daily(twin, held + TimeSpan::FromSeconds(30), false);
        daily(road, device + TimeSpan::FromDays(1), true);
    }

    /// Keeps the game's time, the goods and the record, for the other road to compare with.
    void KeepForTwin(const Subject& subject, const std::string& tag)
    {
        DataFolder::Write(TimeFile + tag, Format("{0}", Now().Ticks()));
        DataFolder::Write(GoodsKey + tag, Write(CurrentGoods(true)));
        DataFolder::Write(RecordFile + tag, CurrentRecordOf(subject.recordKey));
    }

    /// The game's time within a few minutes, and the goods and the record, as the other road kept them in its copy.
    void ExpectAsTwin(const Subject& subject, const std::string& tag, const std::string& what)
    {
        SCOPED_TRACE(what);
        const auto kept = [&](const std::string& file) {
            return DataFolder::Read(Format("twin/{0}{1}", file, tag)).value_or("");
        };
        const std::string time = kept(TimeFile);
        ASSERT_FALSE(time.empty()) << "the other road kept its time";
        EXPECT_NEAR((Now() - DateTime(std::stoll(time))).TotalMinutes(), 0, 3)
            << "the game's time, " << Format("{0}", Now()) << ", is the other road's";
        ExpectGoods(Read(kept(GoodsKey)), what, true);
        ExpectSameRecord(kept(RecordFile), CurrentRecordOf(subject.recordKey));
        ExpectClean();
    }

    static std::string CurrentRecordOf(const std::string& key)
    {
        return Prefs::HasKey(key) ? Prefs::GetString(key) : "";
    }

    /// With the data of an earlier launch, tries the action again and goes home.
    void TryAgain(const Subject& subject)
    {
        LaunchGame();
        RunUntil([] { return static_cast<bool>(World::Find<HomeScreenPanel>()); }, "the home screen");
        RunSeconds(1);
        subject.fixDraws();
        if (subject.sale)
            RunUntil(StoreUtility::IsReady, "the market");
        (subject.retry ? subject.retry : subject.act)(*this);
        GoHome();
        RunSeconds(1);
        ExpectClean();
        RunFrames(2);
    }

    /// A copy of the data folder as it stands, in a folder of its own inside it, which the game does not read.
    static std::string CopyOfData(const std::string& name)
    {
        namespace fs = std::filesystem;
        const fs::path copy = DataFolder::PathOf(name);
        fs::create_directories(copy);
        for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder::Path()))
        {
            if (entry.path() != copy)
                fs::copy(entry.path(), copy / entry.path().filename(), fs::copy_options::recursive);
        }
        return copy.string();
    }

    /// The same members with the same values, where a time may differ by the few minutes that the roads' launches
    /// take.
    static void ExpectSameRecord(const std::string& expected, const std::string& actual)
    {
        std::vector<std::string> differences;
        if (expected.empty() || actual.empty())
            EXPECT_EQ(actual, expected) << "the record is there as on the other road";
        else
            CompareRecords(Json::Parse(expected), Json::Parse(actual), "record", differences);
        EXPECT_TRUE(differences.empty()) << "the record differs from the other road at:\n" << Join(differences);
    }

    static void CompareRecords(const Json& expected, const Json& actual, const std::string& path,
                               std::vector<std::string>& differences)
    {
        // Ticks since the year 1 of a date after 1900.
        constexpr double Time = 6e17;
        const double tolerance = TimeSpan::FromMinutes(10).Ticks();
        const auto differ = [&](const std::string& where) {
            const auto shown = [](const Json& value) {
                const std::string text = value.ToString();
                return text.size() > 60 ? text.substr(0, 60) + "..." : text;
            };
            differences.push_back(Format("{0}: {1}, but {2}", where, shown(expected), shown(actual)));
        };
        if (expected.Kind() != actual.Kind())
            differ(path);
        else if (expected.IsObject())
        {
            std::string names[2];
            for (const auto& [name, value] : expected.Members())
            {
                names[0] += name + " ";
                if (const Json* other = actual.Find(name))
                    CompareRecords(value, *other, path + "." + name, differences);
            }
            for (const auto& [name, value] : actual.Members())
                names[1] += name + " ";
            if (names[0] != names[1])
                differences.push_back(Format("{0}: members {1}, but {2}", path, names[0], names[1]));
        }
        else if (expected.IsArray())
        {
            if (expected.Size() != actual.Size())
                differences.push_back(Format("{0}: {1} items, but {2}", path, expected.Size(), actual.Size()));
            for (std::size_t item = 0; item < std::min(expected.Size(), actual.Size()); ++item)
                CompareRecords(expected.At(item), actual.At(item), Format("{0}[{1}]", path, item), differences);
        }
        else if (expected.IsNumber() && expected.AsDouble() > Time)
        {
            if (std::abs(expected.AsDouble() - actual.AsDouble()) > tolerance)
                differ(path);
        }
        else if (expected.ToString() != actual.ToString())
            differ(path);
    }

    /// The first dozen, one a line.
    static std::string Join(const std::vector<std::string>& items)
    {
        constexpr std::size_t shown = 12;
        std::string text;
        for (std::size_t item = 0; item < std::min(items.size(), shown); ++item)
            text += items[item] + "\n";
        if (items.size() > shown)
            text += Format("and {0} more\n", items.size() - shown);
        return text;
    }

    void LaunchFor(const Subject& subject)
    {
        LaunchPrepared(subject.level, subject.sale, subject.store);
        subject.fixDraws();
        subject.prepare(*this);
    }

    DateTime MomentOf(const Subject& subject, Moment moment)
    {
        const DateTime now = Now();
        const TimeSpan left = subject.controller().TimeUntilEndOfEvent();
        if (moment == Moment::WindowEnd || moment == subject.windowEnds)
            EXPECT_GT(left, TimeSpan()) << "the window is open";
        DateTime edge = now + left;
        if (moment == Moment::Midnight)
            edge = now.Date().AddDays(1);
        if (moment == Moment::WeekTurn)
        {
            edge = now.Date().AddDays(1);
            while (edge.DayOfWeek() != subject.weekStarts)
                edge = edge.AddDays(1);
        }
        if (moment == subject.windowEnds)
            EXPECT_EQ(Format("{0}", now + left), Format("{0}", edge)) << "the window ends with this row's moment";
        return edge;
    }

    /// Brings the clock to the offset from the moment, with the game running over the moment itself when it comes
    /// first.
    void Arrive(DateTime moment, int offset)
    {
        if (offset > 0 && Now() < moment)
        {
            Skip(std::max((moment.AddSeconds(-2) - Now()).TotalSeconds(), 0.0));
            RunSeconds(3);
        }
        // The game meets the new time a second before the action.
        Skip(std::max((moment.AddSeconds(offset - 1) - Now()).TotalSeconds(), 0.0));
        RunSeconds(1);
    }

    /// Makes the action at the offset from the moment, lets the moment pass, and checks the goods, the record and the
    /// log. Gives the goods that the player must now have.
    Goods ActAndCheck(const Subject& subject, Moment kind, DateTime moment, int offset)
    {
        Arrive(moment, offset);
        // Before the end of its window, or inside it, the action is there to make.
        const bool due = offset < 0 && (kind == Moment::WindowEnd || subject.controller().IsEventPeriodActive());
        const std::string names = MemberNames(subject.recordKey);
        const RewardList prize = subject.prize();
        const Goods before = CurrentGoods(false, prize);
        const bool offered = subject.act(*this);
        _offered = offered;
        if (due)
            EXPECT_TRUE(offered) << "the action is offered before the moment, in its window";
        if (Now() < moment.AddSeconds(2))
        {
            Skip(std::max((moment.AddSeconds(-1) - Now()).TotalSeconds(), 0.0));
            RunSeconds(3);
        }
        GoHome();
        RunSeconds(1);

        const Goods expected = offered ? Plus(before, prize) : before;
        ExpectGoods(expected, offered ? "paid once" : "not offered, so not paid");
        if (!names.empty())
            EXPECT_EQ(MemberNames(subject.recordKey), names) << "the record's members, in their order";
        ExpectClean();
        return expected;
    }

    void ExpectGoods(const Goods& expected, const std::string& what, bool nextLife = false)
    {
        SCOPED_TRACE(what);
        Goods keys = CurrentGoods(nextLife);
        keys.insert(expected.begin(), expected.end());
        for (const auto& [key, ignored] : keys)
        {
            const double wanted = expected.contains(key) ? expected.at(key) : 0;
            // Unlimited time runs on while the action plays.
            if (IsTime(key))
                EXPECT_NEAR(Amount(key), wanted, 3) << key;
            else
                EXPECT_EQ(Amount(key), wanted) << key;
        }
    }

    void ExpectClean()
    {
        try
        {
            CheckClean();
        }
        catch (const StepFailed& failure)
        {
            ADD_FAILURE() << "the log holds an error or an exception:\n" << failure.what();
        }
    }

    static constexpr std::string_view Unlimited = ":unlimited";
    /// The minutes until the next life.
    static constexpr std::string_view NextLife = "lives:next";

    /// Whether the last action was offered.
    bool _offered = false;

    static bool IsTime(const std::string& key) { return key.ends_with(Unlimited) || key == NextLife; }

    static double Amount(const std::string& key)
    {
        if (key == NextLife)
        {
            const auto timer = Hub().LivesTimer();
            return timer && timer->IsRunning() ? timer->TimeRemaining().TotalMinutes() : 0;
        }
        if (!key.ends_with(Unlimited))
            return Hub().GetInventoryAmountOf(key);
        const std::string item = key.substr(0, key.size() - Unlimited.size());
        const auto timer = Hub().GetUnlimitedStateOf(item) ? Hub().GetUnlimitedTimerOf(item) : nullptr;
        return timer ? timer->TimeRemaining().TotalMinutes() : 0;
    }

    /// The goods that the player holds or may be paid, which an item holds once it has been stored, and the minutes
    /// until the next life if asked.
    static Goods CurrentGoods(bool nextLife, const RewardList& prize = {})
    {
        Goods goods;
        if (nextLife)
            goods[std::string(NextLife)] = Amount(std::string(NextLife));
        const auto add = [&](const std::string& item) {
            goods[item] = Amount(item);
            const std::string unlimited = item + std::string(Unlimited);
            if (const double minutes = Amount(unlimited); minutes > 0)
                goods[unlimited] = minutes;
        };
        constexpr std::string_view suffix = "_InventoryItem";
        for (const std::string& key : Prefs::Keys())
        {
            if (key.ends_with(suffix))
                add(key.substr(0, key.size() - suffix.size()));
        }
        const InventoryManager& inventory = Hub().GetInventoryManager();
        for (const BaseReward& reward : prize)
        {
            for (const RewardContents& contents : reward.rewardContents)
            {
                if (inventory.TryGetItemById(contents.itemIdToReward.itemId))
                    add(inventory.GetConstantItemKey(contents.itemIdToReward.itemId));
            }
        }
        return goods;
    }

    static Goods Plus(Goods goods, const RewardList& prize)
    {
        const InventoryManager& inventory = Hub().GetInventoryManager();
        for (const BaseReward& reward : prize)
        {
            for (const RewardContents& contents : reward.rewardContents)
            {
                const InventoryItemId& id = contents.itemIdToReward;
                if (!inventory.TryGetItemById(id.itemId))
                    continue;
                const std::string item = inventory.GetConstantItemKey(id.itemId);
                goods[id.isUnlimited ? item + std::string(Unlimited) : item] += contents.rewardAmount;
            }
        }
        return goods;
    }

    /// The minutes of unlimited goods as the minute at which they end, so that they can be read after a while.
    static std::string Write(const Goods& goods)
    {
        const double minute = (Now() - DateTime()).TotalMinutes();
        std::string text;
        for (const auto& [key, amount] : goods)
            text += Format("{0} {1}\n", key, IsTime(key) ? minute + amount : amount);
        return text;
    }

    static Goods Read(const std::string& text)
    {
        const double minute = (Now() - DateTime()).TotalMinutes();
        Goods goods;
        std::istringstream lines(text);
        std::string key;
        double amount = 0;
        while (lines >> key >> amount)
            goods[key] = IsTime(key) ? amount - minute : amount;
        return goods;
    }

    static std::string MemberNames(const std::string& key)
    {
        std::string names;
        if (!Prefs::HasKey(key))
            return names;
        const Json record = Json::Parse(Prefs::GetString(key));
        for (const auto& [name, value] : record.Members())
            names += name + " ";
        return names;
    }
};

TEST_P(SweepTest, PaysOnceAndThrowsNothing)
{
    Run();
}

/// Each subject at 60 and 5 seconds before and after each of its moments, running and killed between; the sales
/// once more, killed between, with the store slow to start. The edition with ads, whose settings are its own, runs
/// the cases closest to the moments. A subject that numbers its weeks meets its week turn at New Year: from week 52
/// to 1 where the game is killed between, from week 53 to 1 where it runs. Then each subject, in both editions, with
/// the clock set back an hour, a day and a week, and with the device's clock wrong for days.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (int subject = 0; subject < std::ssize(Subjects()); ++subject)
    {
        const Subject& about = Subjects()[subject];
        for (const Moment moment : {Moment::Midnight, Moment::WindowEnd, Moment::WeekTurn})
        {
            if (!about.controller || (moment == Moment::WindowEnd && about.windowEnds != Moment::WindowEnd))
                continue;
            const auto year = [&](bool kill) {
                return moment == Moment::WeekTurn && about.countsWeeks ? kill ? 2027 : 2030 : 0;
            };
            for (const int offset : {-60, -5, 5, 60})
            {
                for (const bool kill : {false, true})
                    cases.push_back(
                        {.subject = subject, .moment = moment, .offset = offset, .kill = kill, .newYear = year(kill)});
                if (about.sale)
                    cases.push_back({.subject = subject,
                                     .moment = moment,
                                     .offset = offset,
                                     .kill = true,
                                     .slowStore = true,
                                     .newYear = year(true)});
                if (std::abs(offset) == 5)
                    cases.push_back({.subject = subject,
                                     .moment = moment,
                                     .offset = offset,
                                     .edition = GameConfig::Ad,
                                     .newYear = year(false)});
            }
        }
    }
    for (int subject = 0; subject < std::ssize(Subjects()); ++subject)
    {
        for (const GameConfig edition : {GameConfig::Iap, GameConfig::Ad})
        {
            if (edition == GameConfig::Ad && Subjects()[subject].iapOnly)
                continue;
            for (const int hours : {1, 24, 24 * 7})
                cases.push_back({.subject = subject, .edition = edition, .hoursBack = hours});
            for (const Drift drift : {Drift::AYearAheadOnce, Drift::ThreeWeeksBehind})
                cases.push_back({.subject = subject, .edition = edition, .drift = drift});
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    const Case& row = info.param;
    const std::string edition = row.edition == GameConfig::Ad ? "_Ad" : "";
    if (row.hoursBack > 0)
    {
        const char* step = row.hoursBack == 1 ? "AnHour" : row.hoursBack == 24 ? "ADay" : "AWeek";
        return Format("{0}_ClockBack{1}{2}", Subjects()[row.subject].name, step, edition);
    }
    if (row.drift != Drift::None)
    {
        const char* drift = row.drift == Drift::AYearAheadOnce ? "AYearAheadOnce" : "ThreeWeeksBehind";
        return Format("{0}_{1}{2}", Subjects()[row.subject].name, drift, edition);
    }
    constexpr const char* moments[] = {"Midnight", "WindowEnd", "WeekTurn"};
    const std::string moment =
        row.newYear > 0 ? Format("NewYear{0}", row.newYear) : std::string(moments[static_cast<int>(row.moment)]);
    return Format("{0}_{1}_{2}{3}{4}{5}{6}", Subjects()[row.subject].name, moment, row.offset < 0 ? "Before" : "After",
                  std::abs(row.offset), row.kill ? "_Killed" : "", row.slowStore ? "_SlowStore" : "", edition);
}

INSTANTIATE_TEST_SUITE_P(Calendar, SweepTest, testing::ValuesIn(Cases()), CaseName);

// The subjects.

template <class Properties>
Properties& Settings(AssetLink<BaseChallengeProperties> GameConfiguration::* link)
{
    return *(GameConfiguration::Get().*link).template As<Properties>();
}

/// The tournament's results come with the next popup, or with its button.
bool ClaimTournamentResults(SweepTest& test)
{
    constexpr std::string_view ways[] = {"Close", "TournamentButton"};
    for (int step = 0; step < 20 && !test.Shows("ClaimTournament"); ++step)
    {
        if (!WayThrough::TapFirstOf(test, ways))
            test.RunSeconds(0.5);
    }
    return test.TapIfShown("ClaimTournament");
}

/// The weekly challenge's tiers claimed in the calendar's current week, as the sweep counts them: a week's Monday and
/// its count.
constexpr const char* WeeklyTiersKey = "sweep-weekly-tiers";

DateTime MondayOfThisWeek()
{
    const DateTime today = AppTime::Get()->CurrentDateTime().Date();
    return today.AddDays(-((static_cast<int>(today.DayOfWeek()) + 6) % 7));
}

/// The tier that the next tokens fill: the first of every week, whatever the challenge's record says.
int WeeklyTierDue()
{
    std::istringstream kept(Prefs::GetString(WeeklyTiersKey));
    std::int64_t monday = 0;
    int tiers = 0;
    kept >> monday >> tiers;
    return monday == MondayOfThisWeek().Ticks() ? tiers : 0;
}

/// Collects the tokens of the tier that is due.
void ClaimWeeklyTier()
{
    const int tier = WeeklyTierDue();
    const auto& settings = Settings<WeeklyChallengesProperties>(&GameConfiguration::weeklyProperties);
    WeeklyChallengeController::Get()->NotifyCollectableObtained(settings.GetTierReward(tier).collectablesRequired, 0);
    Prefs::SetString(WeeklyTiersKey, Format("{0} {1}", MondayOfThisWeek().Ticks(), tier + 1));
}

/// A pack of the store with unlimited lives and boosters.
constexpr const char* UnlimitedPack = "bundle_small";

const std::vector<Subject>& Subjects()
{
    static const std::vector<Subject> subjects = {
        {
            .name = "CarRaceClaim",
            .recordKey = CarRaceDataManager::KEY_FOR_SAVE,
            .level = 30,
            .windowEnds = Moment::WeekTurn,
            .controller = []() -> BaseChallengeController& { return *CarRaceController::Get(); },
            // A race of the second tier, won and not yet claimed.
            .prepare =
                [](SweepTest& test) {
                    const auto race = CarRaceController::Get();
                    race->Record().SetCurrentLevel(2);
                    race->StartRace(true);
                    test.GoHome();
                    race->Record().SetCurrentScore(race->GetCurrentTierSettings().requiredWins);
                },
            .approach =
                [](SweepTest& test) {
                    test.Open("CarRaceButton", "ClaimRace");
                    test.RunSeconds(3);
                },
            .prize = [] { return CarRaceController::Get()->GetCurrentTierSettings().tierRewards; },
            .act =
                [](SweepTest& test) { return test.Open("CarRaceButton", "ClaimRace") && test.TapIfShown("ClaimRace"); },
        },
        {
            .name = "GemChallengeClaim",
            .recordKey = GemChallengeDataManager::KEY_FOR_SAVE,
            // The bronze chest, full, holding the first of each of its lists.
            .windowEnds = Moment::WeekTurn,
            .controller = []() -> BaseChallengeController& { return *GemChallengeController::Get(); },
            .fixDraws =
                [] {
                    GemChest& chest = Settings<GemChallengeProperties>(&GameConfiguration::gemProperties).bronzeChest;
                    for (auto* list : {&chest.coins, &chest.powerUps, &chest.boosters})
                        list->resize(std::min<std::size_t>(list->size(), 1));
                },
            .prepare =
                [](SweepTest&) {
                    GemChallengeController::Get()->CollectGems(
                        Settings<GemChallengeProperties>(&GameConfiguration::gemProperties).bronzeChest.requiredGems,
                        true);
                },
            .prize =
                [] {
                    const GemChest& chest =
                        Settings<GemChallengeProperties>(&GameConfiguration::gemProperties).bronzeChest;
                    RewardList prize;
                    for (const auto* list : {&chest.coins, &chest.powerUps, &chest.boosters})
                        prize.insert(prize.end(), list->begin(), list->end());
                    return prize;
                },
            .act = [](SweepTest& test) { return test.Open("GemButton", "ChestScene"); },
        },
        {
            .name = "FortuneWheelSpin",
            .recordKey = FortuneWheelDataManager::KEY_FOR_SAVE,
            .weekStarts = DayOfWeek::Sunday,
            .windowEnds = Moment::WeekTurn,
            .controller = []() -> BaseChallengeController& { return *FortuneWheelController::Get(); },
            // Every spin lands on the first slot.
            .fixDraws =
                [] {
                    auto& slots = Settings<FortuneWheelProperties>(&GameConfiguration::fortuneWheelProperties)
                                      .configuration.forWheelSlots;
                    for (std::size_t slot = 0; slot < slots.size(); ++slot)
                    {
                        for (auto& [spin, weight] : slots[slot].Spins)
                            weight = slot == 0 ? 1 : 0;
                    }
                },
            .approach = [](SweepTest& test) { test.Open("FortuneWheelButton", "SpinButton"); },
            .prize =
                [] {
                    const auto& settings = Settings<FortuneWheelProperties>(&GameConfiguration::fortuneWheelProperties);
                    const int won = FortuneWheelController::Get()->Record().NoOfTimesRewardCollected(0);
                    return RewardList{settings.slotRewards[0].RewardAfter(won)};
                },
            .act =
                [](SweepTest& test) {
                    if (!test.Open("FortuneWheelButton", "SpinButton") || !test.TapIfShown("SpinButton"))
                        return false;
                    test.RunSeconds(16);
                    return true;
                },
        },
        {
            .name = "JigsawTier",
            .recordKey = JigsawDataManager::KEY_FOR_SAVE,
            .level = 60,
            .controller = []() -> BaseChallengeController& { return *JigsawController::Get(); },
            // The puzzle started, with every piece of its first tier but the last on its board; the action earns that
            // one and places it.
            .prepare =
                [](SweepTest& test) {
                    test.GoHome();
                    test.Tap("JigsawButton");
                    test.Tap("JigsawStart");
                    test.Until("JigsawPanel");
                    test.TapIfShown("JigsawInfoOk");
                    test.GoHome();
                    JigsawDataManager& record = JigsawController::Get()->Record();
                    record.SetAmountOfAvailablePieces(JigsawRules::Threshold(1) - 1);
                    for (int piece = 1; piece < JigsawRules::Threshold(1); ++piece)
                        record.ClaimPiece(0);
                },
            .approach = [](SweepTest& test) { test.Open("JigsawButton", "JigsawPanel"); },
            .prize = [] { return JigsawController::Get()->GetCastProperties().jisgawRewards[0].rewards; },
            .act =
                [](SweepTest& test) {
                    if (!test.Open("JigsawButton", "JigsawPanel"))
                        return false;
                    const auto jigsaw = JigsawController::Get();
                    jigsaw->Machine()->EarnAPiece(1);
                    jigsaw->Machine()->StartRoutine(jigsaw->Machine()->PlaceAPiece());
                    test.RunUntil([&] { return jigsaw->Record().GetCompletedRewards() == 1; }, "the first tier", 120);
                    test.Until("ChestScene");
                    return true;
                },
            // The picture is kept, and its tier paid.
            .retry = [](SweepTest& test) { return test.Open("JigsawButton", "JigsawPanel"); },
        },
        {
            .name = "RenovateTier",
            .recordKey = RenovateDataManager::KEY_FOR_SAVE,
            .level = 60,
            .controller = []() -> BaseChallengeController& { return *RenovateController::Get(); },
            // The room started, with every step of its first tier claimed but the tier's chest.
            .prepare =
                [](SweepTest& test) {
                    test.Tap("RenovateButton");
                    test.Tap("RenovateStart");
                    test.Until("StepClaim");
                    test.RunSeconds(0.5);
                    test.Tap("StepClaim");
                    test.Until("RenovateInfoOk");
                    test.RunSeconds(1.5);
                    test.Tap("RenovateInfoOk");
                    test.GoHome();
                    RenovateDataManager& record = RenovateController::Get()->Record();
                    record.CompleteSteps();
                    for (int step = 2; step <= 4; ++step)
                        record.SetStepAsClaimed(step);
                },
            .prize = [] { return RenovateController::Get()->GetCastProperties().GetRewardsBaseOnTierIndex(1); },
            .act = [](SweepTest& test) { return test.Open("RenovateButton", "ChestScene"); },
        },
        {
            .name = "RiverCheckpoint",
            .recordKey = RiverAdventureDataManager::KEY_FOR_SAVE,
            .level = 45,
            .controller = []() -> BaseChallengeController& { return *RiverAdventureController::Get(); },
            // On the seventh island, whose prize is paid as the player leaves the race.
            .prepare =
                [](SweepTest& test) {
                    Prefs::SetInt("showedRiverTutorial", 1);
                    const auto river = RiverAdventureController::Get();
                    river->ActivateRiverAdventure(true);
                    test.GoHome();
                    for (int win = 0; win < 7; ++win)
                        river->CanMoveForward(true);
                    river->Record().SetLastVisitedStage(7);
                    // Started on the window's last day, so that the race runs until the window closes: a race whose
                    // day is over shows its end instead.
                    const std::int64_t windowEnd = river->Record().GetEventEndTime();
                    river->Record().SetCurrentAdventureEndTime(windowEnd);
                    river->Record().SetCurrentAdventureEndInstant(StoredEnd::InstantOf(windowEnd));
                    test.RunSeconds(3);
                },
            .approach = [](SweepTest& test) { test.OpenRiver(); },
            .prize = [] { return Coins(40); },
            .act =
                [](SweepTest& test) {
                    if (!test.OpenRiver() || !test.TapIfShown("RiverLeave"))
                        return false;
                    test.RunSeconds(8);
                    return true;
                },
        },
        {
            .name = "PuzzleSalePurchase",
            .recordKey = PuzzleSaleDataManager::KEY_FOR_SAVE,
            .level = 30,
            .windowEnds = Moment::WeekTurn,
            .sale = true,
            .controller = []() -> BaseChallengeController& { return *PuzzleSaleController::Get(); },
            .store =
                [] {
                    Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE,
                                     R"({"FirstTimeShowing": false, "PiecesClaimed": 1})");
                },
            .approach = [](SweepTest& test) { test.OpenSale("PuzzleSaleButton", "PuzzleSaleBuy2"); },
            // The next piece in turn: the second, or the first of a new week.
            .prize =
                [] {
                    return PuzzleSaleProperties::piecesDetails()
                        .SaleItems.at(PuzzleSaleDataManager::Get()->GetPiecesClaimed())
                        .items;
                },
            .act =
                [](SweepTest& test) {
                    const int next = PuzzleSaleDataManager::Get()->GetPiecesClaimed() + 1;
                    return test.BuyOnSale("PuzzleSaleButton", Format("PuzzleSaleBuy{0}", next));
                },
            // Each week shows its own picture.
            .countsWeeks = true,
        },
        {
            .name = "PickOneSalePurchase",
            .recordKey = PickOneDataManager::KEY_FOR_SAVE,
            .sale = true,
            .controller = []() -> BaseChallengeController& { return *PickOneSaleController::Get(); },
            .store = [] { Prefs::SetString(PickOneDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})"); },
            .approach = [](SweepTest& test) { test.OpenSale("PickOneSaleButton", "PickOneOffer2"); },
            .prize = [] { return PickOneSaleProperties::offers().SaleItems.at(1).items; },
            .act = [](SweepTest& test) { return test.BuyOnSale("PickOneSaleButton", "PickOneOffer2"); },
        },
        {
            .name = "EndlessSalePurchase",
            .recordKey = EndlessSaleDataManager::KEY_FOR_SAVE,
            .level = 50,
            .windowEnds = Moment::WeekTurn,
            .sale = true,
            .start = DateTime(2026, 3, 6, 10, 0, 0),
            .controller = []() -> BaseChallengeController& { return *EndlessSaleController::Get(); },
            .store =
                [] {
                    Prefs::SetString(EndlessSaleDataManager::KEY_FOR_SAVE,
                                     R"({"FirstTimeShowing": false, "PiecesClaimed": 1})");
                },
            .approach = [](SweepTest& test) { test.OpenSale("EndlessSaleButton", "EndlessSaleBuy"); },
            .prize = [] { return EndlessSaleProperties::piecesDetails().SaleItems.at(1).items; },
            .act = [](SweepTest& test) { return test.BuyOnSale("EndlessSaleButton", "EndlessSaleBuy"); },
            // The chain's next offer may be free, with no store sheet to confirm.
            .retry =
                [](SweepTest& test) {
                    if (!test.Open("EndlessSaleButton", "EndlessSaleBuy"))
                        return false;
                    test.ScrollAndTap("EndlessSaleBuy");
                    test.TapIfShown("SheetBuy");
                    test.RunSeconds(3);
                    return true;
                },
        },
        {
            .name = "TournamentClaim",
            .recordKey = TournamentDataManager::SAVE_KEY,
            .level = 26,
            .weekStarts = DayOfWeek::Tuesday,
            .controller = []() -> BaseChallengeController& { return *TournamentController::Get(); },
            // The stored results put the player first.
            .prize =
                [] {
                    return Settings<TournamentProperties>(&GameConfiguration::tournamentProperties)
                        .tournamentRewards.tournamentRewardInfoFirstPlace;
                },
            // The results of the last window, left unclaimed, are found and claimed at the moment.
            .act =
                [](SweepTest& test) {
                    Prefs::SetString(TournamentDataManager::SAVE_KEY, PendingTournamentResults());
                    const auto tournament = TournamentController::Get();
                    tournament->GetDataManager()->Load();
                    tournament->OnDayChanged(DateTime());
                    return ClaimTournamentResults(test);
                },
            .retry = ClaimTournamentResults,
        },
        {
            .name = "DailyRewardClaim",
            .recordKey = DailyRewardDataManager::KEY_FOR_SAVE,
            .weekStarts = DayOfWeek::Sunday,
            .windowEnds = Moment::Midnight,
            .controller = []() -> BaseChallengeController& { return *DailyRewardController::Get(); },
            .approach = [](SweepTest& test) { test.Open("DailyRewardButton", "ClaimDailyGift"); },
            // The day's first gift.
            .prize =
                [] {
                    return Settings<DailyRewardProperties>(&GameConfiguration::dailyProperties).GetDayStreakReward(0);
                },
            .act =
                [](SweepTest& test) {
                    return test.Open("DailyRewardButton", "ClaimDailyGift") && test.TapIfShown("ClaimDailyGift");
                },
        },
        {
            .name = "WeeklyChallengeTier",
            .recordKey = WeeklyChallengeDataManager::KEY_FOR_SAVE,
            .level = 24,
            .windowEnds = Moment::WeekTurn,
            .controller = []() -> BaseChallengeController& { return *WeeklyChallengeController::Get(); },
            // The first tier claimed, so that in a week that fails to turn the first tier's tokens go to the second.
            .prepare =
                [](SweepTest& test) {
                    ClaimWeeklyTier();
                    test.GoHome();
                },
            .prize =
                [] {
                    const auto& settings = Settings<WeeklyChallengesProperties>(&GameConfiguration::weeklyProperties);
                    return RewardList{settings.GetTierReward(WeeklyTierDue())};
                },
            .act =
                [](SweepTest&) {
                    if (!WeeklyChallengeController::Get()->IsActive())
                        return false;
                    ClaimWeeklyTier();
                    return true;
                },
            .countsWeeks = true,
        },
        {
            .name = "LifeLost",
            .recordKey = Format("{0}_InventoryItem", ConstantsDEZ::LIVES_KEY),
            .prize = [] { return RewardList{BaseReward::Counted(ConstantsDEZ::LIVES_KEY, -1)}; },
            // As a level lost or given up takes it; the next life's countdown starts.
            .act =
                [](SweepTest&) {
                    SweepTest::Hub().GetInventoryManager().ChangeInventoryItemAmount(ConstantsDEZ::LIVES_KEY, -1, true);
                    return true;
                },
            .iapOnly = true,
        },
        {
            .name = "UnlimitedHeld",
            .recordKey = Format("{0}_InventoryItem", ConstantsDEZ::BOOSTER1_KEY),
            .sale = true,
            // Unlimited lives and a booster won, to which the pack adds its own.
            .prepare =
                [](SweepTest&) {
                    SweepTest::Hub().UpdateUserInventoryFromRewards(
                        {BaseReward::Unlimited(ConstantsDEZ::LIVES_KEY, 180),
                         BaseReward::Unlimited(ConstantsDEZ::BOOSTER1_KEY, 90)},
                        false);
                },
            .approach = [](SweepTest& test) { test.RunUntil(StoreUtility::IsReady, "the market"); },
            .prize =
                [] {
                    StoreItemInfo pack;
                    pack.FillFrom(*StoreUtility::FindProduct(UnlimitedPack));
                    RewardList prize = pack.CompileBaseRewardsList();
                    prize.push_back(BaseReward::Unlimited(ConstantsDEZ::BOOSTER1_KEY, pack.unlimitedBooster1));
                    prize.push_back(BaseReward::Unlimited(ConstantsDEZ::BOOSTER2_KEY, pack.unlimitedBooster2));
                    prize.push_back(BaseReward::Unlimited(ConstantsDEZ::LIVES_KEY, pack.lives * 60));
                    return prize;
                },
            .act =
                [](SweepTest& test) {
                    if (!test.BuyOnSale("StoreTab", Format("Buy_{0}", UnlimitedPack)))
                        return false;
                    test.TapIfShown("PurchaseOk");
                    return true;
                },
            .iapOnly = true,
        },
    };
    return subjects;
}

}
}
