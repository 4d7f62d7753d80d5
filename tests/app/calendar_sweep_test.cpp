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
#include "metagame/config/game_configuration.h"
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
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"
#include "store/store_test.h"

#include <sstream>

// Every event, sale and challenge makes its claim, spin or purchase on either side of the calendar's edges: midnight,
// the end of its window and the turn of its week, with the game running across the edge or killed before it and
// launched again after. A case fails on an exception, handled or not, on a prize paid twice or lost, and on a record
// whose stored members change. To add a subject, give it a row in `Subjects()`.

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
    std::function<BaseChallengeController&()> controller;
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
};

const std::vector<Subject>& Subjects();

struct Case
{
    int subject;
    Moment moment;
    /// From the moment, in seconds.
    int offset;
    bool kill;
    /// The store takes its time to start at the launch of the action.
    bool slowStore;
    GameConfig edition = GameConfig::Iap;
};

constexpr const char* MomentKey = "sweep-moment";
constexpr const char* GoodsKey = "sweep-goods";
constexpr const char* NamesKey = "sweep-names";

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

    /// Taps it if it comes within a few seconds.
    bool TapIfShown(const std::string& name, double seconds = 3)
    {
        if (!TryRunUntil([&] { return Sight::TapPoint(name).has_value(); }, seconds))
            return false;
        Tap(name);
        return true;
    }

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
        Options().now = subject.start;
        Options().launch.config = row.edition;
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

    void LaunchFor(const Subject& subject)
    {
        OpenData();
        SetDailyGiftSeen(Options().now);
        subject.store();
        if (subject.sale)
            LaunchWithMarket(subject.level);
        else
            LaunchAtHome(subject.level);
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
        const Goods before = CurrentGoods(prize);
        const bool offered = subject.act(*this);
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
        EXPECT_EQ(MemberNames(subject.recordKey), names) << "the record's members, in their order";
        ExpectClean();
        return expected;
    }

    void ExpectGoods(const Goods& expected, const std::string& what)
    {
        SCOPED_TRACE(what);
        Goods keys = CurrentGoods();
        keys.insert(expected.begin(), expected.end());
        for (const auto& [key, ignored] : keys)
        {
            const double wanted = expected.contains(key) ? expected.at(key) : 0;
            // Unlimited time runs on while the action plays.
            if (key.ends_with(Unlimited))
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

    static double Amount(const std::string& key)
    {
        if (!key.ends_with(Unlimited))
            return Hub().GetInventoryAmountOf(key);
        const std::string item = key.substr(0, key.size() - Unlimited.size());
        const auto timer = Hub().GetUnlimitedStateOf(item) ? Hub().GetUnlimitedTimerOf(item) : nullptr;
        return timer ? timer->TimeRemaining().TotalMinutes() : 0;
    }

    /// The goods that the player holds or may be paid, which an item holds once it has been stored.
    static Goods CurrentGoods(const RewardList& prize = {})
    {
        Goods goods;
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
            text += Format("{0} {1}\n", key, key.ends_with(Unlimited) ? minute + amount : amount);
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
            goods[key] = key.ends_with(Unlimited) ? amount - minute : amount;
        return goods;
    }

    static std::string MemberNames(const std::string& key)
    {
        std::string names;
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
/// the cases closest to the moments.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (int subject = 0; subject < std::ssize(Subjects()); ++subject)
    {
        for (const Moment moment : {Moment::Midnight, Moment::WindowEnd, Moment::WeekTurn})
        {
            if (moment == Moment::WindowEnd && Subjects()[subject].windowEnds != Moment::WindowEnd)
                continue;
            for (const int offset : {-60, -5, 5, 60})
            {
                for (const bool kill : {false, true})
                    cases.push_back({subject, moment, offset, kill, false});
                if (Subjects()[subject].sale)
                    cases.push_back({subject, moment, offset, true, true});
                if (std::abs(offset) == 5)
                    cases.push_back({subject, moment, offset, false, false, GameConfig::Ad});
            }
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    const Case& row = info.param;
    constexpr const char* moments[] = {"Midnight", "WindowEnd", "WeekTurn"};
    return Format("{0}_{1}_{2}{3}{4}{5}{6}", Subjects()[row.subject].name, moments[static_cast<int>(row.moment)],
                  row.offset < 0 ? "Before" : "After", std::abs(row.offset), row.kill ? "_Killed" : "",
                  row.slowStore ? "_SlowStore" : "", row.edition == GameConfig::Ad ? "_Ad" : "");
}

INSTANTIATE_TEST_SUITE_P(Calendar, SweepTest, testing::ValuesIn(Cases()), CaseName);

// The subjects.

template <class Properties>
Properties& Settings(AssetLink<BaseChallengeProperties> GameConfiguration::* link)
{
    return *(GameConfiguration::Get().*link).template As<Properties>();
}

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
        },
        {
            .name = "TournamentClaim",
            .recordKey = TournamentDataManager::SAVE_KEY,
            .level = 26,
            .weekStarts = DayOfWeek::Tuesday,
            .controller = []() -> BaseChallengeController& { return *TournamentController::Get(); },
            // Without bots the player is first.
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
                    // Its results come with the next popup, or with its button.
                    constexpr std::string_view ways[] = {"Close", "TournamentButton"};
                    for (int step = 0; step < 20 && !test.Shows("ClaimTournament"); ++step)
                    {
                        if (!WayThrough::TapFirstOf(test, ways))
                            test.RunSeconds(0.5);
                    }
                    return test.TapIfShown("ClaimTournament");
                },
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
            .prize =
                [] {
                    const auto& settings = Settings<WeeklyChallengesProperties>(&GameConfiguration::weeklyProperties);
                    return RewardList{settings.GetTierReward(0)};
                },
            .act =
                [](SweepTest&) {
                    const auto weekly = WeeklyChallengeController::Get();
                    if (!weekly->IsActive())
                        return false;
                    const auto& settings = Settings<WeeklyChallengesProperties>(&GameConfiguration::weeklyProperties);
                    weekly->NotifyCollectableObtained(settings.GetTierReward(0).collectablesRequired, 0);
                    return true;
                },
        },
    };
    return subjects;
}

}
}
