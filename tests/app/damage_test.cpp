#include "app_core/backend/remote_config.h"
#include "app_core/backend/remote_config_defaults.h"
#include "app_core/installation/info_provider.h"
#include "app_core/installation/installation_info.h"
#include "challenges/chests/chest_challenge_data_manager.h"
#include "challenges/core/mini_game_reward_calculator.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/tournament/tournament_data_manager.h"
#include "challenges/tournament/tournament_machine.h"
#include "challenges/tournament/tournament_properties.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "device/journal.h"
#include "drive/child_launch.h"
#include "drive/sight.h"
#include "drive/way_through.h"
#include "engine/storage/data_folder.h"
#include "events/car_race/car_race_car_bot.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_machine.h"
#include "events/car_race/car_race_properties.h"
#include "events/fortune_wheel/fortune_wheel_controller.h"
#include "events/fortune_wheel/fortune_wheel_data_manager.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "events/fortune_wheel/fortune_wheel_view_main.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_data_manager.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_machine.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "metagame/clock/app_time.h"
#include "metagame/community/live_request_controller.h"
#include "metagame/config/value_assets.h"
#include "metagame/goods/lives_inventory_item.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/lives_bank/lives_bank_data_manager.h"
#include "metagame/progression/user_data.h"
#include "metagame/storage/stored_json.h"
#include "metagame/streak/winning_streak_behaviour.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/timers/base_timer_controller.h"
#include "metagame/wisdom/home_progress_indicator.h"
#include "metagame/wisdom/wisdom_controller.h"
#include "platform/rating/app_rating_module.h"
#include "runtime/base64.h"
#include "runtime/rounding.h"
#include "scenes/store/coin_video_allowance.h"
#include "scenes/store/need_more_coins_panel.h"
#include "store/catalogue/store_module.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/endless_sale/endless_sale_machine.h"
#include "store/endless_sale/endless_sale_piece.h"
#include "store/endless_sale/endless_sale_properties.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/no_ads/no_ads_data_manager.h"
#include "store/pick_one_sale/pick_one_data_manager.h"
#include "store/pick_one_sale/pick_one_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_machine.h"
#include "store/store_test.h"
#include "support/game_journals.h"
#include "support/log_recorder.h"
#include "support/stored_member.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace Tumbletile
{
namespace
{

constexpr int Level = 22;
constexpr int SavedCoins = 777;

enum class Damage
{
    Rubbish,
    Empty,
    OtherType,
};

void Spoil(const std::string& key, Damage damage)
{
    if (damage != Damage::OtherType)
        Prefs::SetString(key, damage == Damage::Rubbish ? "{#rubbish" : "");
    else if (std::holds_alternative<std::string>(*Prefs::Find(key)))
        Prefs::SetInt(key, 7);
    else
        Prefs::SetString(key, "seven");
}

Json SpoiltRemoteValue(const std::string& usual, Damage damage)
{
    if (damage != Damage::OtherType)
        return Json(damage == Damage::Rubbish ? "{#rubbish" : "");
    return Json(usual.starts_with('{') ? "7" : "{}");
}

/// Everything is spoilt at once, which shows in one launch whatever one of them would.
class DamageTest : public StoreTest, public testing::WithParamInterface<Damage>
{
};

TEST_P(DamageTest, SpoiltValuesAreReportedAndTheRestIsKept)
{
    EarlierLaunch([&] {
        LaunchWithMarket(Level);
        Tap("StoreTab");
        Buy("Buy_coins_1");
        SetAmount("coins", SavedCoins);
        GoHome();
        PlayUntil([] { return Hub().LevelIsActive(); }, "the level");
        Json remote = Json::Object();
        for (const auto& [key, usual] : RemoteConfigDefaults::Instance()->Defaults())
            remote.Set(key, SpoiltRemoteValue(usual, GetParam()));
        DataFolder::Write("remote_config.json", remote.ToString());
    });
    StayAway(TimeSpan::FromHours(9));
    OpenData();
    // The level number is spoilt too, and is recovered from the count of attempts.
    for (const std::string& key : Prefs::Keys())
    {
        if (key != LevelAttemptData::LevelAttemptDataCacheKey && key != "coins_InventoryItem")
            Spoil(key, GetParam());
    }

    const LogRecorder log;
    Relaunch();
    EXPECT_EQ(Hub().GlobalLevelIndex(), Level);
    EXPECT_EQ(Coins(), SavedCoins);
    EXPECT_EQ(Hub().LivesCount(), 5);
    EXPECT_GE(log.Count("lives_InventoryItem"), 1);
    EXPECT_GE(log.Count("is of the wrong type"), 1);
    EXPECT_THAT(*DataFolder::Read("journal/crash_reports.jsonl"), testing::HasSubstr("StoreConfig"));
    PlayUntil([] { return Hub().TimerIsRunning(); }, "the level");
}

INSTANTIATE_TEST_SUITE_P(ByKind, DamageTest, testing::Values(Damage::Rubbish, Damage::Empty, Damage::OtherType));

/// Where an edge value goes: in place of every remote key at once, or of every number in the records among them (and,
/// for the empty text, of every text too).
enum class Place
{
    Keys,
    RecordFields,
};

struct RemoteEdge
{
    std::string name;
    Json value;
    Place place;
    GameConfig edition;
};

void PrintTo(const RemoteEdge& edge, std::ostream* out)
{
    *out << edge.name;
}

Json WithEdge(const Json& record, const Json& edge)
{
    if (record.IsNumber() || (record.IsString() && edge.IsString()))
        return edge;
    Json spoilt = record;
    if (record.IsArray())
    {
        spoilt = Json::Array();
        for (const Json& item : record.Items())
            spoilt.Add(WithEdge(item, edge));
    }
    else if (record.IsObject())
    {
        for (const auto& [name, value] : record.Members())
            spoilt.Set(name, WithEdge(value, edge));
    }
    return spoilt;
}

/// A mistaken value on the server reaches every player at once.
class RemoteEdgeTest : public StoreTest, public testing::WithParamInterface<RemoteEdge>
{
};

TEST_P(RemoteEdgeTest, TheGameStartsReportsPlaysALevelAndSellsNothingForNothing)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        LaunchWithMarket(Level);
        Json remote = Json::Object();
        for (const auto& [key, usual] : RemoteConfigDefaults::Instance()->Defaults())
        {
            const auto record = Json::TryParse(usual);
            if (GetParam().place == Place::Keys)
                remote.Set(key, GetParam().value);
            else if (record && (record->IsObject() || record->IsArray()))
                remote.Set(key, WithEdge(*record, GetParam().value));
        }
        DataFolder::Write("remote_config.json", remote.ToString());
    });
    StayAway(TimeSpan::FromHours(9));
    Relaunch();
    // An unreadable catalogue leaves the store with nothing to sell, and the market without products never readies.
    RunSeconds(2);

    // A value that the game does not take as it came is reported under its key.
    const Json remote = Json::Parse(*DataFolder::Read("remote_config.json"));
    ASSERT_GT(remote.Size(), 0u);
    const std::string reports = *DataFolder::Read("journal/crash_reports.jsonl");
    const auto isNamed = [&](const JsonMember& member) { return reports.find(member.name) != std::string::npos; };
    EXPECT_TRUE(std::ranges::any_of(remote.Members(), isNamed));
    for (const auto& [key, value] : remote.Members())
    {
        if (RemoteConfig::Instance().GetString(key) != Device::ConfigValue::TextOf(value))
            EXPECT_NE(reports.find(key), std::string::npos) << key;
    }

    for (const StoreSystem::Assortment& assortment : StoreModule::Instance()->Assortments())
    {
        for (const StoreSystem::Product& product : assortment.products)
        {
            for (const MainLib::ItemConfig& item : product.items)
                EXPECT_GT(item.count, 0) << product.productId << " " << item.itemId;
        }
    }
    // The edition with ads has no store tab.
    if (GetParam().edition == GameConfig::Iap)
    {
        Tap("StoreTab");
        RunSeconds(1);
        EXPECT_FALSE(Shows("Free"));
    }
    if (GetParam().edition == GameConfig::Iap && StoreUtility::IsReady() && Market().FindMlProductInfo("coins_1"))
    {
        const int coins = Coins();
        Buy("Buy_coins_1");
        EXPECT_GT(Coins(), coins);
    }

    EXPECT_LE(ValueAssets::LivesRegenerationMinutes().intValue, 24 * 60) << "a life comes back within a day";

    // The clock of the level runs, from a time that the game can show.
    GoHome();
    PlayUntil([] { return Hub().TimerIsRunning(); }, "the level");
    RunSeconds(3);
    EXPECT_TRUE(Hub().TimerIsRunning());
    EXPECT_FALSE(Shows("Time is up!"));
    const float left = Hub().CurrentLevelRuntimeData()->TimeRemaining();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 100 * 60);
}

std::vector<RemoteEdge> RemoteEdges()
{
    const std::vector<std::pair<std::string, Json>> values = {
        {"Zero", Json(0)},
        {"MinusOne", Json(-1)},
        {"LargestInt", Json(std::numeric_limits<int>::max())},
        {"Huge", Json::Parse("1e30")},
        {"EmptyText", Json("")},
    };
    std::vector<RemoteEdge> edges;
    for (const GameConfig edition : {GameConfig::Iap, GameConfig::Ad})
    {
        for (const Place place : {Place::Keys, Place::RecordFields})
        {
            for (const auto& [name, value] : values)
            {
                const std::string where = place == Place::Keys ? "EveryKey" : "EveryField";
                edges.push_back({where + name + (edition == GameConfig::Ad ? "Ad" : ""), value, place, edition});
            }
        }
    }
    return edges;
}

INSTANTIATE_TEST_SUITE_P(ByValue, RemoteEdgeTest, testing::ValuesIn(RemoteEdges()),
                         [](const auto& info) { return info.param.name; });

}
}

namespace Tumbletile
{
namespace
{

/// Well-formed values that no record should hold: a negative count, an index past every list, a moment past what a
/// date can hold, and one that a date holds but no day or week after it.
enum class OutOfRange
{
    Negative,
    PastTheLists,
    PastTheDates,
    AtTheCalendarsEnd,
};

/// 9999-12-31 23:00, in ticks.
constexpr std::int64_t CalendarsEnd = 3155378939400000000;

/// The number that takes the place of `held`. The calendar's end is given in the unit of the time that `held` reads
/// as: a number of ten digits as Unix seconds (2001 to 2286), one of thirteen as Unix milliseconds, any other as ticks.
std::int64_t NumberFor(OutOfRange kind, double held)
{
    switch (kind)
    {
    case OutOfRange::Negative:
        return -5;
    case OutOfRange::PastTheLists:
        return std::numeric_limits<std::int32_t>::max();
    case OutOfRange::PastTheDates:
        return std::numeric_limits<std::int64_t>::max();
    case OutOfRange::AtTheCalendarsEnd: {
        const std::int64_t seconds = DateTime(CalendarsEnd, DateTimeKind::Utc).ToUnixSeconds();
        if (held >= 1e9 && held < 1e10)
            return seconds;
        if (held >= 1e12 && held < 1e13)
            return seconds * 1000;
        return CalendarsEnd;
    }
    }
    return 0;
}

/// The number that takes the place of one that a record holds.
using NumberRule = std::function<std::int64_t(double held)>;

std::optional<std::string> WithNumbers(std::string_view text, const NumberRule& rule);

/// Gives every number in `json` the value of the rule, also in the texts that it holds as JSON or as Base64 of JSON.
/// Says whether it found one.
bool SetNumbers(Json& json, const NumberRule& rule)
{
    if (json.IsNumber())
    {
        json = Json(rule(json.AsDouble()));
        return true;
    }
    if (json.IsString())
    {
        const std::optional<std::string> text = WithNumbers(json.AsString(), rule);
        if (text)
            json = Json(*text);
        return text.has_value();
    }
    bool found = false;
    if (json.IsArray())
    {
        for (Json& item : json.Items())
            found = SetNumbers(item, rule) || found;
    }
    if (json.IsObject())
    {
        std::vector<std::string> names;
        for (const JsonMember& member : json.Members())
            names.push_back(member.name);
        for (const std::string& name : names)
            found = SetNumbers(*json.Find(name), rule) || found;
    }
    return found;
}

bool SetNumbers(Json& json, OutOfRange kind)
{
    return SetNumbers(json, [kind](double held) { return NumberFor(kind, held); });
}

/// A stored text with its numbers changed, in the form it had; nothing when it holds none.
std::optional<std::string> WithNumbers(std::string_view text, const NumberRule& rule)
{
    if (std::optional<Json> json = Json::TryParse(text))
        return SetNumbers(*json, rule) ? std::optional(json->ToString()) : std::nullopt;
    if (const std::optional<std::string> decoded = text.empty() ? std::nullopt : Base64::TryDecode(text))
    {
        if (const std::optional<std::string> changed = WithNumbers(*decoded, rule))
            return Base64::Encode(*changed);
    }
    return std::nullopt;
}

std::optional<std::string> WithNumbers(std::string_view text, OutOfRange kind)
{
    return WithNumbers(text, [kind](double held) { return NumberFor(kind, held); });
}

/// One place where a stored record holds numbers: the value of a key, or one member of the object that it holds.
struct NumberPlace
{
    std::string key;
    std::string member;
    /// A key of the store's own ints, which hold 32 bits.
    bool narrow = false;
};

/// Every place that holds a number, found in the stored values themselves, so that a new record is tried without
/// being named here.
std::vector<NumberPlace> PlacesOfNumbers()
{
    std::vector<NumberPlace> places;
    for (const std::string& key : Prefs::Keys())
    {
        const Prefs::Value value = *Prefs::Find(key);
        if (!std::holds_alternative<std::string>(value))
        {
            places.push_back({.key = key, .member = {}, .narrow = std::holds_alternative<std::int64_t>(value)});
            continue;
        }
        const std::string& text = std::get<std::string>(value);
        std::optional<Json> json = Json::TryParse(text);
        if (json && json->IsObject())
        {
            for (const JsonMember& member : json->Members())
            {
                Json copy = member.value;
                if (SetNumbers(copy, OutOfRange::Negative))
                    places.push_back({.key = key, .member = member.name});
            }
        }
        else if (WithNumbers(text, OutOfRange::Negative))
            places.push_back({.key = key, .member = {}});
    }
    return places;
}

void Spoil(const NumberPlace& place, OutOfRange kind)
{
    const Prefs::Value value = *Prefs::Find(place.key);
    // A plain key holds an int or a float: their ends stand in for a moment that no date holds. An int holds no time
    // at the calendar's end, and such places are not tried with it.
    if (std::holds_alternative<std::int64_t>(value))
        Prefs::SetInt(place.key, kind == OutOfRange::PastTheDates ? std::numeric_limits<int>::min()
                                                                  : static_cast<int>(NumberFor(kind, 0)));
    else if (std::holds_alternative<double>(value))
        Prefs::SetFloat(place.key, kind == OutOfRange::Negative ? -5.0f
                                   : kind == OutOfRange::AtTheCalendarsEnd
                                       ? static_cast<float>(NumberFor(kind, std::get<double>(value)))
                                       : std::numeric_limits<float>::max());
    else if (place.member.empty())
        Prefs::SetString(place.key, *WithNumbers(std::get<std::string>(value), kind));
    else
    {
        Json record = Json::Parse(std::get<std::string>(value));
        SetNumbers(*record.Find(place.member), kind);
        Prefs::SetString(place.key, record.ToString());
    }
}

/// What a launch found the player holding.
struct Holding
{
    int level = 0;
    int coins = 0;
    int lives = 0;
};

constexpr int Shards = 8;

/// A player well into the game, with a race of the river, a jigsaw, a renovation and unlimited boosters running, whose
/// stored values are given an out-of-range number in one place at a time. Each launch must start, report what it found
/// once at most, keep the rest, and play.
class StoredRangeTest : public StoreTest, public testing::WithParamInterface<std::tuple<OutOfRange, int>>
{
protected:
    /// A file or folder in the test's own temporary folder, beside the player's data and its copies.
    std::string Within(std::string_view name) const { return _root + "/" + std::string(name); }

    void PlayerWellIntoTheGame()
    {
        _root = DataFolder::Path();
        Options().launch.dataPath = Within("player");
        EarlierLaunch([&] {
            LaunchWithMarket(60);
            Tap("StoreTab");
            Buy("Buy_coins_1");
            GoHome();
            const auto river = RiverAdventureController::Get();
            river->ActivateRiverAdventure(true);
            Until("RiverInfoOk");
            RunSeconds(2);
            Tap("RiverInfoOk");
            RunSeconds(4);
            GoHome();
            Tap("JigsawButton");
            Tap("JigsawStart");
            Until("JigsawPanel");
            if (TryRunUntil([] { return Sight::TapPoint("JigsawInfoOk").has_value(); }, 3))
                Tap("JigsawInfoOk");
            GoHome();
            StartRenovation();
            GoHome();
            // Boosters for a while, whose timers are stored.
            Hub().UpdateUserInventoryFromRewards(
                {BaseReward::Unlimited("booster1", 180), BaseReward::Unlimited("extra_time_booster", 180)}, false);
            // The rating view, once seen, stores when.
            AppRatingModule::Instance()->ShowFakeAppRating();
            RunSeconds(1);
            Tap("CloseRating");
            Gone("FiveStars");
            Play(1);
            GoHome();
        });
        StayAway(TimeSpan::FromHours(1));
    }

    /// The places of the numbers that the player's records hold when the game starts.
    std::vector<NumberPlace> Places() const
    {
        std::vector<NumberPlace> places;
        std::ifstream file(Within("places"));
        for (std::string line; std::getline(file, line);)
        {
            const auto tab = line.find('\t');
            const auto last = line.rfind('\t');
            places.push_back({.key = line.substr(0, tab),
                              .member = line.substr(tab + 1, last - tab - 1),
                              .narrow = line.substr(last + 1) == "1"});
        }
        return places;
    }

    /// Launches from a copy of the player's data after `prepare` has changed it, plays a level, and gives what the
    /// player held at the home screen; nothing when the launch failed.
    std::optional<Holding> LaunchFromCopy(const std::string& folder, const std::function<void()>& prepare)
    {
        const std::string copy = Within("copy");
        std::filesystem::remove_all(copy);
        std::filesystem::remove(Within("held"));
        std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
        // Every copy is launched on the same device at the same moment, with as long since its machine started.
        const DateTime now = Options().now;
        const DriverOptions::Machine machine = Options().machine;
        Options().launch.dataPath = copy;
        // Like an earlier launch, but one that fails only for what went wrong in it, after rows that failed before.
        const int partsBefore = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        const ChildReport report = RunChildLaunch(Options(), [&] {
            OpenData();
            prepare();
            const LogRecorder log;
            Relaunch();
            const Holding held{.level = Hub().GlobalLevelIndex(), .coins = Coins(), .lives = Hub().LivesCount()};
            PlayUntil([] { return Hub().TimerIsRunning(); }, "the level");
            // What is reported is reported once, not at every turn.
            std::map<std::string, int> reports;
            for (const std::string& line : log.Lines())
            {
                if (line.find("Exception") != line.npos || line.find("is damaged") != line.npos)
                    EXPECT_EQ(++reports[line], 1) << line;
            }
            std::ofstream(Within("held")) << held.level << ' ' << held.coins << ' ' << held.lives;
            Quit();
            CheckUncaught();
            const int parts = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            return ChildReport{.end = parts == partsBefore ? LaunchEnd::Finished : LaunchEnd::Failed};
        });
        EXPECT_EQ(report.end, LaunchEnd::Finished);
        Options().now = now;
        Options().machine = machine;
        Options().launch.dataPath = folder;
        if (report.end != LaunchEnd::Finished)
            return std::nullopt;
        Holding held;
        std::ifstream(Within("held")) >> held.level >> held.coins >> held.lives;
        return held;
    }

    /// Notes the places of the numbers in the stored values, for `Places()`.
    void NotePlaces() const
    {
        std::ofstream places(Within("places"));
        for (const NumberPlace& place : PlacesOfNumbers())
            places << place.key << '\t' << place.member << '\t' << place.narrow << '\n';
    }

private:
    std::string _root;
};

TEST_P(StoredRangeTest, AValueOutOfItsRangeIsReportedAndTheRestIsKept)
{
    const auto [kind, shard] = GetParam();
    PlayerWellIntoTheGame();
    const std::string folder = Options().launch.dataPath;
    const std::optional<Holding> usual = LaunchFromCopy(folder, [&] { NotePlaces(); });
    ASSERT_TRUE(usual);
    ASSERT_EQ(usual->level, 61);
    const std::vector<NumberPlace> places = Places();
    ASSERT_GT(places.size(), 40u);
    std::vector<NumberPlace> tried;
    std::ranges::copy_if(places, std::back_inserter(tried), [&](const NumberPlace& place) {
        return kind != OutOfRange::AtTheCalendarsEnd || !place.narrow;
    });
    ASSERT_FALSE(tried.empty());

    for (std::size_t index = shard; index < tried.size(); index += Shards)
    {
        const NumberPlace& place = tried[index];
        SCOPED_TRACE(place.key + " " + place.member);
        const std::optional<Holding> held = LaunchFromCopy(folder, [&] { Spoil(place, kind); });
        if (!held)
            continue;
        // The level is recovered from the count of attempts, and the attempts from the level.
        if (place.key != UserData::Data::GameDataCacheKey && place.key != LevelAttemptData::LevelAttemptDataCacheKey)
            EXPECT_EQ(held->level, usual->level);
        // Nothing is lost; a count past a chest's goal opens the chest.
        if (place.key != "coins_InventoryItem")
            EXPECT_GE(held->coins, usual->coins);
        if (place.key != "lives_InventoryItem")
            EXPECT_GE(held->lives, usual->lives);
    }
}

std::string NameOfRow(const testing::TestParamInfo<std::tuple<OutOfRange, int>>& info)
{
    const std::array<const char*, 4> names = {"Negative", "PastTheLists", "PastTheDates", "AtTheCalendarsEnd"};
    return Format("{0}_{1}", names.at(static_cast<int>(std::get<0>(info.param))), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Places, StoredRangeTest,
                         testing::Combine(testing::Values(OutOfRange::Negative, OutOfRange::PastTheLists,
                                                          OutOfRange::PastTheDates, OutOfRange::AtTheCalendarsEnd),
                                          testing::Range(0, Shards)),
                         NameOfRow);

}
}

namespace Tumbletile
{
namespace
{

class RecordTourTest;

/// One stored record and the home buttons, panels and popups that read it. Its tour gives the record's numbers each of
/// the values in turn, all at once, launches and visits them; a tour of the record as it was goes first.
struct RecordTour
{
    std::string name;
    std::string key;
    /// When given, only the numbers under the record's members of that name, at any depth, are changed.
    std::string member = {};
    GameConfig edition = GameConfig::Iap;
    int level = 50;
    /// A Friday morning, inside the windows of both sales.
    DateTime now = DateTime(2026, 3, 6, 10, 0, 0);
    /// Before the launch that brings the player there: gives the record some progress, which the game then keeps.
    std::function<void()> prepare = nullptr;
    /// In that launch, at home.
    std::function<void(RecordTourTest&)> bringUp = nullptr;
    std::vector<std::int64_t> values = {-1, -5, std::numeric_limits<int>::max()};
    /// From the home screen: visits what reads the record, and checks what it shows. The value is the number given,
    /// empty on the tour of the record as it was.
    std::function<void(RecordTourTest&, std::optional<std::int64_t>)> visit;
    /// The values that lie outside the record's range, which must be reported; none need be when it is empty.
    std::function<bool(std::int64_t)> outside = nullptr;
    /// Gives the record the value, in place of giving it to each of its numbers.
    std::function<void(std::int64_t)> change = nullptr;
    /// How long the player stays away before the copies launch, on the device's clock and the machine's.
    TimeSpan away = TimeSpan::FromMinutes(1);
};

void PrintTo(const RecordTour& tour, std::ostream* out)
{
    *out << tour.name;
}

/// Gives the numbers under each member of that name in `json`, at any depth, the value of the rule. Says whether it
/// found one.
bool SetNumbersOf(Json& json, std::string_view member, const NumberRule& rule)
{
    bool found = false;
    if (json.IsArray())
    {
        for (Json& item : json.Items())
            found = SetNumbersOf(item, member, rule) || found;
    }
    if (json.IsObject())
    {
        std::vector<std::string> names;
        for (const JsonMember& each : json.Members())
            names.push_back(each.name);
        for (const std::string& name : names)
        {
            Json& value = *json.Find(name);
            found = (name == member ? SetNumbers(value, rule) : SetNumbersOf(value, member, rule)) || found;
        }
    }
    return found;
}

/// Gives every number of the record, or of its members of the tour's name, that value.
void ChangeNumbers(const RecordTour& tour, std::int64_t value)
{
    const std::optional<Prefs::Value> stored = Prefs::Find(tour.key);
    ASSERT_TRUE(stored) << tour.key << " is not stored";
    const NumberRule rule = [value](double) { return value; };
    if (std::holds_alternative<std::int64_t>(*stored))
        Prefs::SetInt(tour.key, static_cast<int>(value));
    else if (std::holds_alternative<double>(*stored))
        Prefs::SetFloat(tour.key, static_cast<float>(value));
    else
    {
        std::optional<std::string> changed;
        if (tour.member.empty())
            changed = WithNumbers(std::get<std::string>(*stored), rule);
        else if (Json record = Json::Parse(std::get<std::string>(*stored)); SetNumbersOf(record, tour.member, rule))
            changed = record.ToString();
        ASSERT_TRUE(changed) << tour.key << " holds no number" << (tour.member.empty() ? "" : " in " + tour.member);
        Prefs::SetString(tour.key, *changed);
    }
}

/// The errors logged while it exists, and the reports that the crash reporter was given.
class Complaints
{
public:
    Complaints() = default;
    Complaints(const Complaints&) = delete;
    Complaints& operator=(const Complaints&) = delete;
    ~Complaints() { Log::RemoveListener(_listener); }

    std::vector<std::string> Logged() const { return _lines; }

    static std::vector<std::string> Reported()
    {
        std::vector<std::string> reports;
        for (const Json& report : Device::Journal::Read("crash_reports"))
        {
            if (report["kind"].AsString() == "non_fatal")
                reports.push_back(report.ToString());
        }
        return reports;
    }

private:
    std::vector<std::string> _lines;
    Log::ListenerId _listener = Log::AddListener([this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Assert)
            _lines.emplace_back(line);
    });
};

class RecordTourTest : public StoreTest, public testing::WithParamInterface<RecordTour>
{
public:
    using StoreTest::Buy;
    using StoreTest::Coins;
    using StoreTest::Hub;
    using StoreTest::ScrollAndTap;
    using StoreTest::SetAmount;
    using StoreTest::TapIfShown;

protected:
    std::string Within(std::string_view name) const { return _root + "/" + std::string(name); }

    void BringUpThePlayer()
    {
        const RecordTour& tour = GetParam();
        _root = DataFolder::Path();
        Options().launch.dataPath = Within("player");
        Options().launch.config = tour.edition;
        Options().now = tour.now;
        EarlierLaunch([&] {
            OpenData();
            SetDailyGiftSeen(Options().now);
            if (tour.prepare)
                tour.prepare();
            LaunchWithMarket(tour.level);
            if (tour.bringUp)
                tour.bringUp(*this);
            GoHome();
            RunSeconds(1);
        });
        StayAway(tour.away);
    }

    /// Launches from a copy of the player's data with the record's numbers changed to the value, and visits it.
    void TourFromCopy(std::optional<std::int64_t> value)
    {
        const RecordTour& tour = GetParam();
        const std::string folder = Within("player");
        const std::string copy = Within("copy");
        std::filesystem::remove_all(copy);
        std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
        std::filesystem::remove(copy + "/journal/crash_reports.jsonl");
        // Every copy is launched on the same device at the same moment, with as long since its machine started.
        const DateTime now = Options().now;
        const DriverOptions::Machine machine = Options().machine;
        Options().launch.dataPath = copy;
        const int partsBefore = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        const ChildReport report = RunChildLaunch(Options(), [&] {
            OpenData();
            if (value && tour.change)
                tour.change(*value);
            else if (value)
                ChangeNumbers(tour, *value);
            const Complaints complaints;
            Relaunch();
            RunUntil(StoreUtility::IsReady, "the market");
            tour.visit(*this, value);
            GoHome();
            Quit();
            CheckUncaught();
            // The record that was changed is reported, once; nothing else is.
            for (const std::string& line : complaints.Logged())
            {
                EXPECT_TRUE(value && line.find(tour.key) != line.npos) << line;
            }
            int reports = 0;
            for (const std::string& line : Complaints::Reported())
            {
                const bool named = value && line.find(tour.key) != line.npos;
                EXPECT_TRUE(named) << line;
                EXPECT_LE(reports += named ? 1 : 0, 1) << line;
            }
            if (value && tour.outside && tour.outside(*value))
                EXPECT_EQ(reports, 1) << "a value out of range is reported";
            const int parts = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            return ChildReport{.end = parts == partsBefore ? LaunchEnd::Finished : LaunchEnd::Failed};
        });
        EXPECT_EQ(report.end, LaunchEnd::Finished) << (value ? ToText(*value) : "as it was");
        Options().now = now;
        Options().machine = machine;
        Options().launch.dataPath = folder;
    }

private:
    std::string _root;
};

TEST_P(RecordTourTest, EveryScreenThatReadsTheRecordOpensWithItsNumbersOutOfRange)
{
    BringUpThePlayer();
    TourFromCopy(std::nullopt);
    for (const std::int64_t value : GetParam().values)
        TourFromCopy(value);
}

constexpr int Largest = std::numeric_limits<int>::max();

void VisitEndlessSale(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // The chain starts again at its first offer when the next lay before it or past the list's end.
    const int first = value ? 0 : 3;
    tour.Tap("EndlessSaleButton");
    tour.Until("EndlessSalePanel");
    tour.RunSeconds(1);
    const auto& pieces = World::Find<EndlessSaleMachine>()->ActivePieces();
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces.front()->Index(), first);
    // Its offer is free, and is bought at once.
    const int coins = tour.Coins();
    tour.ScrollAndTap("EndlessSaleBuy");
    tour.RunSeconds(3);
    EXPECT_EQ(EndlessSaleDataManager::Get()->GetPiecesClaimed(), first + 1);
    EXPECT_EQ(tour.Coins(), coins + CoinsIn(EndlessSaleProperties::piecesDetails().SaleItems.at(first).items));
}

void VisitPuzzleSale(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // The last piece is bought with the prize, so a board not completed lacks it.
    const int bought = !value ? 1 : *value < 0 ? 0 : PuzzleSaleMachine::Pieces - 1;
    const int coins = tour.Coins();
    tour.Tap("PuzzleSaleButton");
    tour.Until("PuzzleSalePanel");
    tour.RunSeconds(2);
    EXPECT_EQ(PuzzleSaleDataManager::Get()->GetPiecesClaimed(), bought);
    EXPECT_FALSE(PuzzleSaleDataManager::Get()->GetIsCompleted());
    EXPECT_EQ(tour.Coins(), coins) << "the prize is paid for a completed board only";
    for (int piece = 1; piece <= PuzzleSaleMachine::Pieces; ++piece)
        EXPECT_EQ(Sight::TapPoint("PuzzleSaleBuy" + ToText(piece)).has_value(), piece == bought + 1) << piece;
}

void VisitLivesBank(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    const int lives = RecordTourTest::Hub().LivesCount();
    tour.Tap("LivesTab");
    tour.RunSeconds(1);
    // A row is worth one life, as every way into the bank gives it; a row of none is kept.
    const int worth = value && *value < 0 ? 0 : 1;
    for (const ReceivedLifeInfo& life : LivesBankDataManager::Get()->GetLivesHeld())
        EXPECT_EQ(life.amount, worth);
    tour.Tap("UseLife");
    tour.RunSeconds(1);
    EXPECT_EQ(RecordTourTest::Hub().LivesCount(), lives + worth);
    // The lives panel leads to the bank.
    tour.GoHome();
    tour.Tap("MoreLives");
    tour.Tap("FreeLives");
    tour.Until("UseLife");
}

/// The level to play is the one that was stored; the last level of all is played again and again.
auto VisitLevel(int stored)
{
    return [stored](RecordTourTest& tour, std::optional<std::int64_t> value) {
        const int level = value && *value == Largest ? Largest : stored;
        EXPECT_EQ(RecordTourTest::Hub().GlobalLevelIndex(), level);
        tour.PlayUntil([] { return RecordTourTest::Hub().GetGameFlowState() == GameFlowState::LevelVisualyCompleted; },
                       "a level won");
        EXPECT_EQ(RecordTourTest::Hub().GlobalLevelIndex(), AddSaturated(level, 1));
    };
}

void VisitWisdom(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // No more than the levels won can have given.
    const int held = !value ? 120 : *value < 0 ? 0 : WisdomData::MostPointsAt(50);
    const auto badge = [] { return World::Find<HomeProgressIndicator>()->Progress(); };
    EXPECT_EQ(badge(), held);
    tour.Play(1);
    tour.GoHome();
    // Every win gives some points.
    EXPECT_GE(WisdomController::Instance().WisdomPoints(), held + 5);
    EXPECT_EQ(badge(), WisdomController::Instance().WisdomPoints());
}

void VisitCoins(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    const int held = !value ? 777 : *value < 0 ? 0 : Largest;
    EXPECT_EQ(tour.Coins(), held);
    tour.Tap("StoreTab");
    tour.RunSeconds(1);
    tour.GoHome();
    // The endless sale's first offer is free coins, which the most that can be held takes in without turning over.
    tour.Tap("EndlessSaleButton");
    tour.Until("EndlessSalePanel");
    tour.RunSeconds(1);
    tour.ScrollAndTap("EndlessSaleBuy");
    tour.RunSeconds(3);
    const int paid = CoinsIn(EndlessSaleProperties::piecesDetails().SaleItems.at(0).items);
    ASSERT_GT(paid, 0);
    EXPECT_EQ(tour.Coins(), AddSaturated(held, paid));
}

void VisitChests(RecordTourTest& tour, std::optional<std::int64_t>)
{
    for (const char* chest : {"StarChestButton", "LevelChestButton"})
    {
        tour.Tap(chest);
        tour.Tap("ChestContinue");
        tour.RunSeconds(1);
    }
    tour.Play(1);
    tour.GoHome();
    // No more than the wins can have given, and the level chest last opened on a level played.
    const auto chests = ChestChallengeDataManager::Get();
    const int level = RecordTourTest::Hub().GlobalLevelIndex();
    EXPECT_GE(chests->GetCurrentChestStars(), 0);
    EXPECT_LE(chests->GetCurrentChestStars(), 3 * level);
    EXPECT_GE(chests->GetCurrentChestLevels(), 0);
    EXPECT_LE(chests->GetCurrentChestLevels(), level);
    EXPECT_GE(chests->GetLastLevelWhichOpenedLevelChest(), 0);
    EXPECT_LE(chests->GetLastLevelWhichOpenedLevelChest(), level);
}

/// Taps an event's button, and closes whichever of its panels opened.
void OpenAndClose(RecordTourTest& tour, const std::string& button)
{
    tour.Tap(button);
    tour.RunSeconds(3);
    tour.GoHome();
}

void VisitWeekly(RecordTourTest& tour, std::optional<std::int64_t>)
{
    const int coins = tour.Coins();
    OpenAndClose(tour, "WeeklyBanner");
    const WeeklyChallengeDataManager& record = WeeklyChallengeController::Get()->Record();
    const WeeklyChallengesProperties& settings = WeeklyChallengeController::Get()->GetCastProperties();
    const int tier = record.GetCurrentChallengeRewardTier();
    EXPECT_GE(tier, 0);
    EXPECT_LE(tier, settings.GetLastRewardTierNumber());
    const int tokens = record.GetCurrentChallengeCollectables();
    EXPECT_GE(tokens, 0);
    EXPECT_LT(tokens, settings.GetTierReward(tier).collectablesRequired);
    EXPECT_EQ(tour.Coins(), coins);
    // A token short of the tier pays nothing, and counts.
    WeeklyChallengeController::Get()->NotifyCollectableObtained(1, 0);
    EXPECT_EQ(record.GetCurrentChallengeCollectables(),
              tokens + 1 < settings.GetTierReward(tier).collectablesRequired ? tokens + 1 : 0);
}

void VisitRiver(RecordTourTest& tour, std::optional<std::int64_t>)
{
    const int coins = tour.Coins();
    OpenAndClose(tour, "RiverButton");
    const RiverAdventureDataManager& record = RiverAdventureController::Get()->Record();
    EXPECT_GE(record.GetCurrentScore(), 0);
    EXPECT_LE(record.GetCurrentScore(), RiverAdventureController::LastIsland);
    EXPECT_GE(record.GetLastVisitedStage(), 0);
    EXPECT_LE(record.GetLastVisitedStage(), record.GetCurrentScore());
    EXPECT_EQ(tour.Coins(), coins) << "no island was reached";
}

void VisitCarRace(RecordTourTest& tour, std::optional<std::int64_t>)
{
    const int coins = tour.Coins();
    OpenAndClose(tour, "CarRaceButton");
    const int score = CarRaceController::Get()->Record().GetCurrentScore();
    EXPECT_GE(score, 0);
    EXPECT_LE(score, CarRaceController::Get()->GetCurrentTierSettings().requiredWins);
    EXPECT_EQ(tour.Coins(), coins) << "no race was won";
}

void VisitTournament(RecordTourTest& tour, std::optional<std::int64_t>)
{
    OpenAndClose(tour, "TournamentButton");
    const int score = TournamentController::Get()->Record().GetTokensHeld();
    EXPECT_GE(score, 0);
    EXPECT_LE(score, TournamentData::MostTokens) << "no more than a window can give";
    tour.Play(1);
    tour.GoHome();
    EXPECT_GE(TournamentController::Get()->Record().GetTokensHeld(), score) << "a win never takes stars away";
}

void VisitJigsaw(RecordTourTest& tour, std::optional<std::int64_t>)
{
    const int coins = tour.Coins();
    OpenAndClose(tour, "JigsawButton");
    const JigsawDataManager& record = JigsawController::Get()->Record();
    EXPECT_GE(record.GetCompletedRewards(), 0);
    EXPECT_LE(record.GetCompletedRewards(), JigsawRules::TierCount);
    EXPECT_GE(record.GetAmountOfAvailablePieces(), 0);
    EXPECT_EQ(tour.Coins(), coins) << "no tier was reached";
    // Every board is cut alike, and each piece keeps its place and edges on it.
    const std::vector<JigsawPieceData> board = JigsawRules::GeneratePieces(JigsawRules::BoardSize);
    const auto offTheBoard = [&](const JigsawPieceData& piece) {
        return std::ranges::find(board, piece) == board.end();
    };
    for (const auto* pieces : {&record.GetAllPieces(), &record.GetClaimedPieces(), &record.GetUnclaimedPieces()})
        EXPECT_EQ(std::ranges::count_if(*pieces, offTheBoard), 0);
}

void VisitWheelSpins(RecordTourTest& tour, std::optional<std::int64_t>)
{
    // The day's free spin was made, and was counted on its slot: whatever the count of spins read, the next spin asks
    // for a video, and the day's others are left.
    const auto wheel = FortuneWheelController::Get();
    OpenAndClose(tour, "FortuneWheelButton");
    EXPECT_EQ(wheel->Record().GetCurrentSpin(), 1);
    EXPECT_FALSE(wheel->HasAvailableFreeSpins());
    EXPECT_TRUE(wheel->HasAvailableSpins());
}

void VisitGems(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // Four gems were won; a count that no play could have stored counts as none, and opens no chest.
    const auto gems = GemChallengeController::Get();
    const int coins = tour.Coins();
    OpenAndClose(tour, "GemButton");
    EXPECT_EQ(gems->TokensHeld(), value ? 0 : 4);
    EXPECT_FALSE(gems->ShouldShowForGift());
    EXPECT_FALSE(gems->Record().GetBronzeClaimed());
    EXPECT_EQ(tour.Coins(), coins) << "no chest was filled";
}

void VisitRivals(RecordTourTest& tour, std::optional<std::int64_t>)
{
    // A minute into the race, after the player's first win: it runs on with that win, and every rival finishes at the
    // tier's wins.
    const int coins = tour.Coins();
    OpenAndClose(tour, "CarRaceButton");
    const auto race = CarRaceController::Get();
    EXPECT_TRUE(CarRaceController::RaceStarted());
    EXPECT_FALSE(race->Record().GetRaceLost());
    EXPECT_EQ(race->Record().GetCurrentScore(), 1);
    for (const CarBot& rival : race->Record().GetCarBots())
        EXPECT_EQ(rival.maxScore, race->GetCurrentTierSettings().requiredWins) << rival.botName;
    EXPECT_EQ(tour.Coins(), coins) << "no race was won";
}

void VisitLives(RecordTourTest& tour, std::optional<std::int64_t>)
{
    const int lives = RecordTourTest::Hub().LivesCount();
    EXPECT_GE(lives, 0);
    EXPECT_LE(lives, LivesInventoryItem::LIVES_MAX_AMOUNT);
    // Missing lives refill.
    const auto item = GameInventoryItem::WithKey("lives").As<LivesInventoryItem>();
    EXPECT_EQ(item->RefreshLivesTimer()->IsRunning(), lives < LivesInventoryItem::LIVES_MAX_AMOUNT);
    tour.Tap("MoreLives");
    tour.RunSeconds(1);
    tour.GoHome();
}

void VisitPickOneSale(RecordTourTest& tour, std::optional<std::int64_t>)
{
    // The running sale stays on screen, whatever end was read.
    tour.Tap("PickOneSaleButton");
    tour.Until("PickOneSalePanel");
    tour.RunSeconds(1);
    EXPECT_GT(PickOneSaleController::Get()->TimeUntilEndOfEvent(), TimeSpan());
}

void VisitDailyReward(RecordTourTest& tour, std::optional<std::int64_t>)
{
    OpenAndClose(tour, "DailyRewardButton");
    // Days in a row, none before 1970.
    const int streak = DailyRewardDataManager::Get()->GetCurrentDailyRewardStreak();
    EXPECT_GE(streak, 0);
    EXPECT_LE(streak, (DateTime(2026, 3, 7) - DateTime(1970, 1, 1)).TotalDays());
}

void VisitNoAds(RecordTourTest& tour, std::optional<std::int64_t>)
{
    tour.RunSeconds(1);
    const int next = NoAdsDataManager::Get()->GetNextShowLevel();
    EXPECT_GE(next, 0);
    EXPECT_LE(next, RecordTourTest::Hub().GlobalLevelIndex() + NoAdsController::LevelsBetweenPopups);
}

void VisitWinningStreak(RecordTourTest& tour, std::optional<std::int64_t>)
{
    tour.RunSeconds(1);
    const int streak = RecordTourTest::Hub().GetCurrentWinningStreak();
    EXPECT_GE(streak, 0);
    EXPECT_LE(streak, RecordTourTest::Hub().GetWinningStreakController().WinningStreakBehaviour()->GetMaxStreak());
}

/// The allowance's record as the game writes it, with its period begun at that local time of the game's calendar.
void StoreAllowance(DateTime start, std::int64_t videos)
{
    Prefs::SetString(NeedMoreCoinsPanel::SaveKey, Format(R"({{"LastDateRewardedWasSeen": "{0}", )"
                                                         R"("NumberOfRewardedForNeedMoreCoinsShown": {1}}})",
                                                         start.ToString("yyyy-MM-ddTHH:mm:ssK"), videos));
}

void VisitCoinVideoAllowance(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // A period that begins later than the game's time is none, and the next video begins one.
    const int coins = tour.Coins();
    tour.Tap("MoreCoins");
    tour.RunSeconds(1);
    tour.Tap("Close");
    tour.Tap("WatchForCoins");
    tour.Tap("FinishAd");
    tour.RunSeconds(2);
    EXPECT_GT(tour.Coins(), coins);
    const CoinVideoAllowance allowance = *LoadStored<CoinVideoAllowance>(NeedMoreCoinsPanel::SaveKey);
    EXPECT_EQ(allowance.watchedVideos, value ? 1 : 4);
}

/// Gives the members of a stored record those values, the rest left as the game stored it.
void Amend(std::string_view key, const std::vector<std::pair<std::string, Json>>& members)
{
    Json record = Json::Parse(Prefs::GetString(key));
    for (const auto& [name, value] : members)
        record.Set(name, value);
    Prefs::SetString(key, record.ToString());
}

/// The clock's record with both of the game's moments damaged and the device's a day later, as a clock set a day back
/// since the last store leaves them.
void LoseTheGamesMoments(std::int64_t ticks)
{
    const Json stored = Json::Parse(Prefs::GetString(AppTime::LATEST_TIME_KEY));
    const auto aDayOn = [&](const char* name) {
        return std::pair{std::string(name), Json(stored[name].AsInt64() + TimeSpan::TicksPerDay)};
    };
    Amend(AppTime::LATEST_TIME_KEY, {{"GameTime", Json(ticks)},
                                     {"GameInstant", Json(ticks)},
                                     aDayOn("DeviceTime"),
                                     aDayOn("DeviceInstant"),
                                     aDayOn("DeviceReading")});
}

void VisitClock(RecordTourTest& tour, std::optional<std::int64_t>)
{
    tour.RunSeconds(1);
    // The player's game and device moments were as one, but for the seconds that online time takes to come: a lost
    // one is the other, not the device's clock.
    const AppTime& clock = *AppTime::Get();
    EXPECT_NEAR((clock.CurrentInstant() - clock.CurrentDeviceInstant()).TotalSeconds(), 0, 5) << "the moments";
    EXPECT_GE(clock.CurrentInstant(), DateTime::UtcNow() - TimeSpan::FromSeconds(5)) << "the game's time";
}

/// The unlimited lives that the tour's player has.
void GiveUnlimitedLives(RecordTourTest&)
{
    RecordTourTest::Hub().UpdateUserInventoryFromRewards({BaseReward::Unlimited("lives", 60)}, true);
}

TimeSpan UnlimitedLivesLeft(RecordTourTest& tour)
{
    tour.RunSeconds(2);
    const auto timer = RecordTourTest::Hub().UnlimitedLivesTimer();
    EXPECT_TRUE(RecordTourTest::Hub().HasUnlimitedLives());
    return RecordTourTest::Hub().HasUnlimitedLives() && timer ? timer->TimeRemaining() : TimeSpan();
}

void VisitUnlimitedLivesHeld(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    if (!value)
    {
        const TimeSpan left = UnlimitedLivesLeft(tour);
        EXPECT_GT(left, TimeSpan::Zero());
        EXPECT_LE(left, TimeSpan::FromHours(1));
        return;
    }
    // A length that no play granted pays nothing: the unlimited lives end at once.
    tour.RunSeconds(2);
    EXPECT_FALSE(RecordTourTest::Hub().HasUnlimitedLives());
}

void VisitUnlimitedLivesKept(RecordTourTest& tour, std::optional<std::int64_t>)
{
    // Begun a minute and a few seconds before.
    EXPECT_NEAR(UnlimitedLivesLeft(tour).TotalMinutes(), 59, 0.5);
}

void VisitCoinVideosShut(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    const int coins = tour.Coins();
    tour.Tap("MoreCoins");
    tour.RunSeconds(1);
    tour.Tap("Close");
    tour.RunSeconds(1);
    EXPECT_EQ(tour.Shows("NeedMoreCoins"), !value) << "the panel that pays coins for a video";
    tour.GoHome();
    EXPECT_EQ(tour.Coins(), coins);
}

/// A date past the last moment that the game's clock keeps: 9998-06-01.
constexpr std::int64_t PastTheCalendar = 3'154'878'720'000'000'000;

void VisitLifetimeLog(RecordTourTest& tour, std::optional<std::int64_t>)
{
    // The pack bought is granted once: the coins are those set after it, and the log has each transaction once.
    tour.RunSeconds(2);
    EXPECT_EQ(tour.Coins(), SavedCoins);
    const auto& log = MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases();
    EXPECT_EQ(log.size(), 1u);
}

void RepeatLastPurchase(std::int64_t)
{
    Json log = Json::Parse(*DataCache::LoadString(MarketMementoHolder::SaveKey));
    const Json last = log.Items().back();
    log.Add(last);
    DataCache::SaveString(MarketMementoHolder::SaveKey, log.ToString());
}

void VisitInstallHistories(RecordTourTest&, std::optional<std::int64_t>)
{
    // A first run for each version, as stored, so that the next launch finds nothing to report.
    EXPECT_EQ(InstallationInfo::VersionHistory().size(), 1u);
    EXPECT_EQ(InstallationInfo::FirstRunHistory().size(), 1u);
    EXPECT_EQ(Json::Parse(*DataCache::LoadString(InfoProvider::VersionHistoryKey)).Items().size(), 1u);
    EXPECT_EQ(Json::Parse(*DataCache::LoadString(InfoProvider::FirstRunHistoryKey)).Items().size(), 1u);
}

void VisitDailyGiftNextDay(RecordTourTest& tour, std::optional<std::int64_t>)
{
    // The day after the second day of a streak was claimed: the third day's gift is offered, and the streak runs on.
    const auto record = DailyRewardDataManager::Get();
    EXPECT_FALSE(record->GetRewardClaimedToday());
    EXPECT_EQ(record->GetCurrentDailyRewardStreak(), 2);
    ASSERT_TRUE(tour.TapIfShown("DailyRewardButton"));
    ASSERT_TRUE(tour.TapIfShown("ClaimDailyGift"));
    tour.RunSeconds(1);
    EXPECT_EQ(DateTime(record->GetLastTimeTokenCollected()).Date(), AppTime::Get()->CurrentDateTime().Date());
    EXPECT_GE(record->GetCurrentDailyRewardStreak(), 2);
}

void VisitWheelNextDay(RecordTourTest& tour, std::optional<std::int64_t>)
{
    // The day after a spin: the day's free spin is there, and every slot pays its reward of a new day.
    const auto wheel = FortuneWheelController::Get();
    OpenAndClose(tour, "FortuneWheelButton");
    EXPECT_TRUE(wheel->HasAvailableFreeSpins());
    const FortuneWheelProperties& settings = wheel->GetCastProperties();
    std::vector<FortuneWheelSlotReward> slots = settings.slotRewards;
    slots.insert(slots.begin() + settings.GetChestIndex(), settings.regularChestReward);
    RewardList fresh;
    for (const FortuneWheelSlotReward& slot : slots)
        fresh.push_back(slot.baseReward);
    EXPECT_EQ(wheel->MainPanel().RewardsToGive(), fresh);
}

void VisitPickOneSaleNextWeek(RecordTourTest&, std::optional<std::int64_t>)
{
    // Bought out last week: this week's sale is a new one, whose invitation is due.
    const auto record = PickOneDataManager::Get();
    EXPECT_FALSE(record->GetIsCompleted());
    EXPECT_TRUE(record->GetFirstTimeShowing());
    EXPECT_GT(PickOneSaleController::Get()->TimeUntilEndOfEvent(), TimeSpan::FromDays(1));
}

void VisitPuzzleSaleNextWeek(RecordTourTest&, std::optional<std::int64_t>)
{
    // Three pieces were bought last week: this week's board is a new one, whose prize takes four more.
    const auto record = PuzzleSaleDataManager::Get();
    EXPECT_EQ(record->GetPiecesClaimed(), 0);
    EXPECT_FALSE(record->GetIsCompleted());
    EXPECT_TRUE(record->GetFirstTimeShowing());
    EXPECT_GT(PuzzleSaleController::Get()->TimeUntilEndOfEvent(), TimeSpan::FromDays(1));
}

void VisitLiveRequests(RecordTourTest& tour, std::optional<std::int64_t>)
{
    tour.Tap("CommunityButton");
    tour.RunSeconds(1);
    // No request has had fewer answers than none, or more than complete it.
    for (const LiveRequest& request : World::Find<LiveRequestController>()->GetAllBotAndPlayerRequestsList())
    {
        EXPECT_GE(request->GetTheNumberOfResponses(), 0) << request->Name;
        EXPECT_LT(request->GetTheNumberOfResponses(), LiveRequestController::MaxResponsesPerRequest) << request->Name;
    }
    for (const Ref<Ui::Label>& label : World::FindAll<Ui::Label>())
    {
        if (label->Text().ends_with("/5") && label->Owner()->ActiveInHierarchy())
            EXPECT_THAT(label->Text(), testing::MatchesRegex("[0-4]/5"));
    }
}

/// What a repeat of the renovation's last step or a list of steps emptied is given as, in place of a number.
enum RenovateSteps : std::int64_t
{
    StepsEmptied,
    LastStepRepeated,
};

void ChangeRenovateSteps(std::int64_t change)
{
    Json stored = Json::Parse(Prefs::GetString(RenovateDataManager::KEY_FOR_SAVE));
    std::vector<Json>& steps = stored.Find("TierSave")->Find("stepData")->Items();
    ASSERT_FALSE(steps.empty());
    if (change == StepsEmptied)
        steps.clear();
    else
        steps.push_back(steps.back());
    Prefs::SetString(RenovateDataManager::KEY_FOR_SAVE, stored.ToString());
}

void VisitRenovation(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // A room begun this morning, in its first tier, with three tools on its first step of that tier: it runs on in its
    // window, with a record for each step of the tiers reached, and no tier paid. The tools of a list that was emptied
    // are lost with it.
    const int coins = tour.Coins();
    OpenAndClose(tour, "RenovateButton");
    const auto renovate = RenovateController::Get();
    EXPECT_TRUE(renovate->IsEventPeriodActive());
    EXPECT_LE(renovate->TimeUntilEndOfEvent(), TimeSpan::FromDays(7));
    RenovateDataManager& record = renovate->Record();
    EXPECT_TRUE(record.GetIsExpired());
    const RenovateTierSaveData& tier = record.GetCurrentTierData();
    EXPECT_EQ(tier.tierNumber, 1);
    std::vector<int> steps;
    for (const RenovateTierStepSaveData& step : tier.stepData)
        steps.push_back(step.stepType);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(record.GetStepData(1).claimed);
    const bool emptied = tour.GetParam().change && value == StepsEmptied;
    EXPECT_EQ(record.GetAmountOfStep(2), emptied ? 0 : 3);
    EXPECT_EQ(tour.Coins(), coins) << "no tier was paid";
}

/// The numbers under a member of the stored record, changed by `edit`.
void EditStoredList(std::string_view key, std::string_view member, const std::function<void(std::vector<Json>&)>& edit)
{
    Json record = Json::Parse(Prefs::GetString(key));
    edit(record.Find(member)->Items());
    Prefs::SetString(key, record.ToString());
}

/// A race runs against its four rivals, drawn for the tier it was started in, and one of them finishes it within a
/// day.
void VisitRivalField(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    VisitRivals(tour, value);
    const auto race = CarRaceController::Get();
    EXPECT_EQ(race->Record().GetCurrentLevel(), 1);
    EXPECT_EQ(race->Record().GetCarBots().size(), 4u);
    tour.SetFocus(false);
    tour.Pass(TimeSpan::FromDays(1).TotalSeconds());
    tour.SetFocus(true);
    race->Machine().LoadData(true);
    const auto winner = race->Machine().CheckForWinner();
    EXPECT_TRUE(winner && !winner->GetIfPlayer()) << "a rival has finished";
}

/// The tournament joined on Friday 6 March with 3 stars ends with its window on Tuesday at midnight: its results
/// rank the player among 49 bots that played for four days, below the first three, and pay that rank's prize once.
/// Found later, they have been claimed on the way home.
void VisitTournamentResults(RecordTourTest& tour, std::optional<std::int64_t>)
{
    const TimeSpan left = DateTime(2026, 3, 10) - AppTime::Get()->CurrentDateTime();
    if (left > TimeSpan())
    {
        tour.SetFocus(false);
        tour.Pass((left + TimeSpan::FromMinutes(1)).TotalSeconds());
        tour.SetFocus(true);
    }
    const auto tournament = TournamentController::Get();
    if (tournament->Record().GetIsExpired() && !tournament->IsEventPeriodActive())
    {
        constexpr std::string_view ways[] = {"Close", "TournamentButton"};
        for (int step = 0; step < 20 && !tour.Shows("ClaimTournament"); ++step)
        {
            if (!WayThrough::TapFirstOf(tour, ways))
                tour.RunSeconds(0.5);
        }
        tour.Until("ClaimTournament");
        EXPECT_EQ(tournament->Record().GetTournamentBots().size(), 49u);
        const auto& standings = tournament->Machine()->SortedEntries();
        const auto player = std::ranges::find_if(standings, &Bot::isPlayer);
        ASSERT_NE(player, standings.end());
        const int coins = tour.Coins();
        const RewardList& prize = MiniGameRewardCalculator::CalculateTournamentReward(
            player->rank, tournament->GetCastProperties().tournamentRewards);
        tour.Tap("ClaimTournament");
        tour.RunSeconds(1);
        EXPECT_EQ(tour.Coins(), coins + CoinsIn(prize));
    }
    EXPECT_FALSE(tournament->Record().GetIsExpired()) << "the results are claimed";
    std::vector<Json> ends = SentEvents("zq_challenge_end");
    std::erase_if(ends, [](const Json& end) { return end["challenge_name"].AsString() != "Tournament"; });
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GE(std::stoi(ends[0]["challenge_result"].AsString()), 4) << "the place, from 1";
    EXPECT_EQ(ends[0]["challenge_result_extra"].AsString(), "3");
}

/// Half an hour after the lost race, the next may start.
void VisitRiverRetry(RecordTourTest& tour, std::optional<std::int64_t>)
{
    tour.SetFocus(false);
    tour.Pass(TimeSpan::FromMinutes(31).TotalSeconds());
    tour.SetFocus(true);
    tour.Tap("RiverButton");
    tour.Until("RiverStart");
    EXPECT_FALSE(tour.Shows("RiverRetryPanel"));
}

/// Starts a river race from the booster panel's footer, and reads its rules.
void StartRiverRace(RecordTourTest& tour)
{
    RiverAdventureController::Get()->ActivateRiverAdventure(true);
    tour.Until("RiverInfoOk");
    tour.RunSeconds(2);
    tour.Tap("RiverInfoOk");
    tour.RunSeconds(4);
    tour.GoHome();
}

/// Starts the jigsaw, and earns three pieces.
void StartJigsawAndEarnThree(RecordTourTest& tour)
{
    tour.Tap("JigsawButton");
    tour.Tap("JigsawStart");
    tour.Until("JigsawPanel");
    if (tour.TryRunUntil([] { return Sight::TapPoint("JigsawInfoOk").has_value(); }, 3))
        tour.Tap("JigsawInfoOk");
    tour.GoHome();
    JigsawController::Get()->Machine()->EarnAPiece(3);
}

/// The same, and places them.
void StartJigsawAndPlaceThree(RecordTourTest& tour)
{
    StartJigsawAndEarnThree(tour);
    OpenAndClose(tour, "JigsawButton");
    ASSERT_EQ(JigsawController::Get()->Record().GetClaimedPieces().size(), 3u);
}

void VisitJigsawWindow(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // The jigsaw was first unlocked on the tour's Friday, and the puzzle started then runs on to the end of its
    // window, ten days on.
    VisitJigsaw(tour, value);
    JigsawDataManager& record = JigsawController::Get()->Record();
    EXPECT_EQ(record.GetProperActivationDate(DateTime()), DateTime(2026, 3, 6));
    EXPECT_EQ(record.GetEventEndTime(), DateTime(2026, 3, 16).Ticks());
    EXPECT_GT(JigsawController::Get()->TimeUntilEndOfEvent(), TimeSpan::FromDays(9));
    EXPECT_EQ(record.GetClaimedPieces().size(), 3u);
}

void VisitJigsawPieces(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // Each piece of the board is placed or remaining, once: the three placed stay so, and the next one earned is
    // placed.
    VisitJigsaw(tour, value);
    const auto jigsaw = JigsawController::Get();
    const JigsawDataManager& record = jigsaw->Record();
    const std::vector<JigsawPieceData> board = JigsawRules::GeneratePieces(JigsawRules::BoardSize);
    EXPECT_EQ(record.GetAllPieces(), board);
    EXPECT_EQ(record.GetClaimedPieces().size(), 3u);
    for (const JigsawPieceData& piece : board)
    {
        EXPECT_EQ(std::ranges::count(record.GetClaimedPieces(), piece) +
                      std::ranges::count(record.GetUnclaimedPieces(), piece),
                  1)
            << piece.PieceName;
    }
    const int coins = tour.Coins();
    jigsaw->Machine()->EarnAPiece(1);
    OpenAndClose(tour, "JigsawButton");
    EXPECT_EQ(record.GetClaimedPieces().size(), 4u);
    EXPECT_EQ(record.GetUnclaimedPieces().size(), board.size() - 4);
    EXPECT_EQ(tour.Coins(), coins);
}

/// Read in a later window, a record whose end was damaged holds an earlier window's progress, which ends as that window
/// did: the puzzle and the gems of the tour's Friday are gone, and nothing is paid for them.
void VisitLaterWindow(RecordTourTest& tour, std::optional<std::int64_t>)
{
    const int coins = tour.Coins();
    tour.GoHome();
    tour.RunSeconds(2);
    tour.GoHome();
    EXPECT_EQ(tour.Coins(), coins);
    EXPECT_TRUE(JigsawController::Get()->Record().GetClaimedPieces().empty());
    EXPECT_EQ(GemChallengeController::TokensHeld(), 0);
}

void VisitGemsForcedLevels(RecordTourTest& tour, std::optional<std::int64_t> value)
{
    // The week was joined at level 50, which holds up the gems of that level and the next two. A level that no joining
    // could have stored holds them up for none.
    OpenAndClose(tour, "GemButton");
    EXPECT_EQ(GemChallengeController::Get()->Record().GetLevelToKeepForcingMinimumTokens(), value ? 0 : 52);
}

/// To tour another record, give it a row: the key, how to give it some progress, and what reads it.
std::vector<RecordTour> RecordTours()
{
    const auto store = [](std::string key, std::string json) {
        return [key = std::move(key), json = std::move(json)] { Prefs::SetString(key, json); };
    };
    // The level chest has counted the wins since it opened at level 47, which tells whether the level opened last
    // was won.
    const auto countedWins =
        store(std::string(ChestChallengeDataManager::DATA_CACHE_KEY),
              R"({"currentChestStars":0,"currentChestLevels":3,"lastLevelWhichOpenedLevelChest":47})");
    std::vector<RecordTour> tours = {
        {
            .name = "EndlessSale",
            .key = EndlessSaleDataManager::KEY_FOR_SAVE,
            .prepare =
                store(EndlessSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "PiecesClaimed": 3})"),
            .values = {-1, -5, 999, Largest},
            .visit = VisitEndlessSale,
        },
        {
            .name = "PuzzleSale",
            .key = PuzzleSaleDataManager::KEY_FOR_SAVE,
            .prepare = store(PuzzleSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "PiecesClaimed": 1})"),
            .values = {-1, -5, PuzzleSaleMachine::Pieces, Largest},
            .visit = VisitPuzzleSale,
        },
        {
            .name = "LivesBank",
            .key = "lives_bank_InventoryItem",
            .prepare =
                [] {
                    Prefs::SetString("lives_bank_InventoryItem",
                                     R"({"LivesHeld":[{"sender":"A","amount":1},{"sender":"B","amount":1}]})");
                },
            .bringUp = [](RecordTourTest& tour) { tour.SetAmount("lives", 2); },
            .visit = VisitLivesBank,
        },
        {
            .name = "LevelWon",
            .key = UserData::Data::GameDataCacheKey,
            .prepare = countedWins,
            .bringUp = [](RecordTourTest& tour) { tour.Play(1); },
            .visit = VisitLevel(51),
        },
        {
            .name = "LevelLost",
            .key = UserData::Data::GameDataCacheKey,
            .prepare = countedWins,
            .bringUp = [](RecordTourTest& tour) { tour.Lose(); },
            .values = {-5},
            .visit = VisitLevel(50),
        },
        {
            .name = "WisdomAd",
            .key = std::string(WisdomData::WisdomSaveKey),
            .edition = GameConfig::Ad,
            .prepare = [] { Prefs::SetInt(WisdomData::WisdomSaveKey, 120); },
            .visit = VisitWisdom,
            .outside = [](std::int64_t) { return true; },
        },
        {
            .name = "Coins",
            .key = "coins_InventoryItem",
            .prepare = store(EndlessSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})"),
            .bringUp = [](RecordTourTest& tour) { tour.SetAmount("coins", 777); },
            .visit = VisitCoins,
        },
        {
            .name = "Lives",
            .key = "lives_InventoryItem",
            .visit = VisitLives,
            .outside = [](std::int64_t) { return true; },
        },
        {
            .name = "WinningStreak",
            .key = std::string(AWinningStreakBehaviour::RewardsDataCacheKey),
            .prepare = store(std::string(AWinningStreakBehaviour::RewardsDataCacheKey),
                             R"({"currentWinningStreak":0,"currentLevelProgress":0,"tierCompleted":0,)"
                             R"("activationPopupShowed":true})"),
            .visit = VisitWinningStreak,
            .outside = [](std::int64_t) { return true; },
        },
        {
            .name = "WinningStreakAd",
            .key = std::string(AWinningStreakBehaviour::RewardsDataCacheKey),
            .edition = GameConfig::Ad,
            .prepare =
                store(std::string(AWinningStreakBehaviour::RewardsDataCacheKey), R"({"currentWinningStreak":2})"),
            .visit = VisitWinningStreak,
            .outside = [](std::int64_t) { return true; },
        },
        {
            .name = "DailyReward",
            .key = DailyRewardDataManager::KEY_FOR_SAVE,
            .visit = VisitDailyReward,
        },
        {
            .name = "NoAds",
            .key = NoAdsDataManager::KEY_FOR_SAVE,
            .visit = VisitNoAds,
            .outside = [](std::int64_t) { return true; },
        },
        {
            .name = "CoinVideoAllowanceAd",
            .key = NeedMoreCoinsPanel::SaveKey,
            .edition = GameConfig::Ad,
            .prepare = [] { StoreAllowance(DateTime(2026, 3, 6, 9, 50, 0), 3); },
            .values = {-1, -5, CoinVideoAllowance::AmountPerPeriod, Largest},
            .visit = VisitCoinVideoAllowance,
            .outside = [](std::int64_t) { return true; },
            .change = [](std::int64_t videos) { StoreAllowance(DateTime(2026, 3, 7, 10, 0, 0), videos); },
        },
        {
            .name = "Chests",
            .key = std::string(ChestChallengeDataManager::DATA_CACHE_KEY),
            .prepare =
                [] {
                    Prefs::SetString(
                        std::string(ChestChallengeDataManager::DATA_CACHE_KEY),
                        R"({"currentChestStars":7,"currentChestLevels":2,"lastLevelWhichOpenedLevelChest":40})");
                },
            .visit = VisitChests,
            .outside = [](std::int64_t) { return true; },
        },
    };
    // Each row, and then the same in the edition with ads.
    const auto inBothEditions = [&tours](const std::vector<RecordTour>& rows) {
        for (const RecordTour& tour : rows)
        {
            tours.push_back(tour);
            RecordTour ad = tour;
            ad.name += "Ad";
            ad.edition = GameConfig::Ad;
            tours.push_back(std::move(ad));
        }
    };
    const auto startRaceAndWin = [](RecordTourTest& tour) {
        CarRaceController::Get()->StartRace(true);
        tour.GoHome();
        CarRaceController::Get()->CanMoveForward(true);
    };
    const std::vector<RecordTour> events = {
        {
            .name = "Weekly",
            .key = WeeklyChallengeDataManager::KEY_FOR_SAVE,
            .bringUp =
                [](RecordTourTest&) { WeeklyChallengeController::Get()->NotifyCollectableObtained(6 + 10 + 4, 0); },
            .values = {-1, -5, 15, Largest},
            .visit = VisitWeekly,
        },
        {
            .name = "River",
            .key = RiverAdventureDataManager::KEY_FOR_SAVE,
            .bringUp =
                [](RecordTourTest& tour) {
                    StartRiverRace(tour);
                    for (int win = 0; win < 3; ++win)
                        RiverAdventureController::Get()->CanMoveForward(true);
                },
            .values = {-1, -5, 22, Largest},
            .visit = VisitRiver,
        },
        {
            .name = "CarRace",
            .key = CarRaceDataManager::KEY_FOR_SAVE,
            .bringUp = startRaceAndWin,
            .visit = VisitCarRace,
        },
        {
            .name = "CarRaceRivalsFinish",
            .key = CarRaceDataManager::KEY_FOR_SAVE,
            .member = "maxScore",
            .bringUp = startRaceAndWin,
            .visit = VisitRivals,
        },
        {
            .name = "CarRaceRivalsSteps",
            .key = CarRaceDataManager::KEY_FOR_SAVE,
            .member = "timeStamp",
            .bringUp = startRaceAndWin,
            .values = {-5, Largest},
            .visit = VisitRivals,
        },
        {
            .name = "WheelSpins",
            .key = FortuneWheelDataManager::KEY_FOR_SAVE,
            .member = "CurrentSpin",
            .bringUp =
                [](RecordTourTest& tour) {
                    tour.Tap("FortuneWheelButton");
                    tour.Tap("SpinButton");
                    tour.RunSeconds(16);
                },
            .visit = VisitWheelSpins,
        },
        {
            .name = "Gems",
            .key = GemChallengeDataManager::KEY_FOR_SAVE,
            .member = "TokensHeld",
            .bringUp =
                [](RecordTourTest&) {
                    GemChallengeController::Get()->CollectGems(4, true);
                    ASSERT_EQ(GemChallengeController::TokensHeld(), 4) << "the week was joined at home";
                },
            .visit = VisitGems,
        },
        {
            .name = "Tournament",
            .key = TournamentDataManager::SAVE_KEY,
            .bringUp = [](RecordTourTest&) { TournamentController::Get()->CollectStars(3); },
            .visit = VisitTournament,
            .outside = [](std::int64_t) { return true; },
        },
        {
            .name = "Jigsaw",
            .key = JigsawDataManager::KEY_FOR_SAVE,
            .level = 60,
            .bringUp = StartJigsawAndEarnThree,
            .visit = VisitJigsaw,
        },
    };
    inBothEditions(events);
    tours.push_back({
        .name = "PickOneSale",
        .key = PickOneDataManager::KEY_FOR_SAVE,
        .prepare = store(PickOneDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})"),
        .visit = VisitPickOneSale,
        .outside = [](std::int64_t) { return true; },
    });
    // The sales read their records alike in the edition with ads, from offers of its own.
    for (const std::string name : {"EndlessSale", "PuzzleSale", "PickOneSale"})
    {
        RecordTour tour = *std::ranges::find(tours, name, &RecordTour::name);
        tour.name += "Ad";
        tour.edition = GameConfig::Ad;
        tours.push_back(std::move(tour));
    }

    // The game's clock, the persisted timers and the allowance of coin videos.
    const std::string_view clock = AppTime::LATEST_TIME_KEY;
    const std::vector<RecordTour> timed = {
        {
            .name = "ClockGamesMoments",
            .key = std::string(clock),
            .values = {Largest},
            .visit = VisitClock,
            .outside = [](std::int64_t) { return true; },
            .change = LoseTheGamesMoments,
        },
        {
            .name = "ClockEmpty",
            .key = std::string(clock),
            .values = {0},
            .visit = VisitClock,
            .outside = [](std::int64_t) { return true; },
            .change = [clock](std::int64_t) { Prefs::SetString(clock, "{}"); },
        },
        {
            .name = "ClockBootId",
            .key = std::string(clock),
            .values = {5, Largest},
            .visit = VisitClock,
            .outside = [](std::int64_t) { return true; },
            .change = [clock](std::int64_t id) { Amend(clock, {{"BootId", Json(id)}}); },
        },
        {
            .name = "UnlimitedLivesLength",
            .key = "lives_Timer",
            .bringUp = GiveUnlimitedLives,
            .values = {PastTheCalendar},
            .visit = VisitUnlimitedLivesHeld,
            .outside = [](std::int64_t) { return true; },
            .change = [](std::int64_t ticks) { Amend("lives_Timer", {{"requestedDuration", Json(ticks)}}); },
        },
        {
            .name = "UnlimitedLivesStart",
            .key = "lives_Timer",
            .bringUp = GiveUnlimitedLives,
            .values = {-1},
            .visit = VisitUnlimitedLivesKept,
            .outside = [](std::int64_t) { return true; },
            .change = [](std::int64_t ticks) { Amend("lives_Timer", {{"requestedDate", Json(ticks)}}); },
        },
    };
    inBothEditions(timed);
    // A period begun ten minutes before, with more videos counted than it allows: none more is paid in it.
    tours.push_back({
        .name = "CoinVideosInAPeriodAd",
        .key = NeedMoreCoinsPanel::SaveKey,
        .edition = GameConfig::Ad,
        .prepare = [] { StoreAllowance(DateTime(2026, 3, 6, 9, 50, 0), 3); },
        .values = {CoinVideoAllowance::AmountPerPeriod + 1, Largest},
        .visit = VisitCoinVideosShut,
        .outside = [](std::int64_t) { return true; },
        .change = [](std::int64_t videos) { StoreAllowance(DateTime(2026, 3, 6, 9, 51, 0), videos); },
    });

    // Races and tournaments with more or fewer rivals than they are run with, a tier past the last, and dates past
    // the last moment that the clock keeps. Each is reported once, and neither pays nor stops.
    const auto member = [](std::string key, std::string name) {
        return
            [key = std::move(key), name = std::move(name)](std::int64_t value) { SetStoredMember(key, name, value); };
    };
    const auto list = [](std::string key, std::function<void(std::vector<Json>&)> edit) {
        return [key = std::move(key), edit = std::move(edit)](std::int64_t) {
            EditStoredList(key, "TournamentBots", edit);
        };
    };
    const auto onceMore = [](std::vector<Json>& items) { items.push_back(items.back()); };
    const auto emptied = [](std::vector<Json>& items) { items.clear(); };
    const auto always = [](std::int64_t) { return true; };
    const RecordTour fifthRival = {
        .name = "CarRaceFifthRival",
        .key = CarRaceDataManager::KEY_FOR_SAVE,
        .bringUp = startRaceAndWin,
        .values = {1},
        .visit = VisitRivalField,
        .outside = always,
        .change = list(CarRaceDataManager::KEY_FOR_SAVE, onceMore),
    };
    RecordTour fifthRivalAd = fifthRival;
    fifthRivalAd.name += "Ad";
    fifthRivalAd.edition = GameConfig::Ad;
    RecordTour rivalsEmptied = fifthRival;
    rivalsEmptied.name = "CarRaceRivalsEmptied";
    rivalsEmptied.change = list(CarRaceDataManager::KEY_FOR_SAVE, emptied);
    RecordTour tierPast = fifthRival;
    tierPast.name = "CarRaceTierPastTheLast";
    tierPast.values = {Largest};
    tierPast.change = member(CarRaceDataManager::KEY_FOR_SAVE, "CurrentLevel");
    const RecordTour tournamentResults = {
        .name = "TournamentBotsEmptied",
        .key = TournamentDataManager::SAVE_KEY,
        .bringUp = [](RecordTourTest&) { TournamentController::Get()->CollectStars(3); },
        .values = {0},
        .visit = VisitTournamentResults,
        .outside = always,
        .change = list(TournamentDataManager::SAVE_KEY, emptied),
    };
    RecordTour joinedPast = tournamentResults;
    joinedPast.name = "TournamentJoinedPastTheCalendar";
    joinedPast.values = {PastTheCalendar};
    joinedPast.change = member(TournamentDataManager::SAVE_KEY, "LeaderboardStartTime");
    // Found in a later window, the end is that of the window the tournament was joined in, whose results are due.
    RecordTour endPast = tournamentResults;
    endPast.name = "TournamentEndPastTheCalendar";
    endPast.values = {PastTheCalendar};
    endPast.change = member(TournamentDataManager::SAVE_KEY, "EventEndTime");
    endPast.away = TimeSpan::FromDays(10);
    const RecordTour riverRetry = {
        .name = "RiverRetryPastTheCalendar",
        .key = RiverAdventureDataManager::KEY_FOR_SAVE,
        .bringUp =
            [](RecordTourTest& tour) {
                StartRiverRace(tour);
                const auto river = RiverAdventureController::Get();
                river->CanMoveForward(false);
                river->OpenEndedPanel(false);
                tour.Tap("RiverEndedContinue");
                tour.Gone("RiverEnded");
                ASSERT_TRUE(river->ShouldShowRetryPanel());
            },
        .values = {PastTheCalendar},
        .visit = VisitRiverRetry,
        .outside = always,
        .change = member(RiverAdventureDataManager::KEY_FOR_SAVE, "RetryLimitInstant"),
    };
    tours.insert(tours.end(), {fifthRival, fifthRivalAd, rivalsEmptied, tierPast, tournamentResults, joinedPast,
                               endPast, riverRetry});

    // Logs, histories and dates that no play writes: a purchase logged twice, histories of unequal length, a count
    // of answers past its request's, and dates past the clock's last moment, each launched after the time that
    // shows it. Bought from in this week's window, and launched first in the next week's with the end spoilt.
    const auto saleNextWeek = [&](std::string name, std::string key, std::string progress, auto visit) {
        return RecordTour{
            .name = std::move(name),
            .key = key,
            .member = "EventEndTime",
            .prepare = store(key, std::move(progress)),
            .values = {PastTheCalendar},
            .visit = visit,
            .outside = always,
            .away = TimeSpan::FromDays(5),
        };
    };
    const std::vector<RecordTour> damaged = {
        {
            .name = "LifetimeLogRepeated",
            .key = std::string(MarketMementoHolder::SaveKey),
            .bringUp =
                [](RecordTourTest& tour) {
                    tour.Tap("MoreCoins");
                    tour.Buy("Buy_bundle_small");
                    tour.RunSeconds(3);
                    tour.GoHome();
                    tour.SetAmount("coins", SavedCoins);
                },
            .values = {1},
            .visit = VisitLifetimeLog,
            .outside = always,
            .change = RepeatLastPurchase,
        },
        {
            .name = "InstallHistories",
            .key = std::string(InfoProvider::VersionHistoryKey),
            .values = {0},
            .visit = VisitInstallHistories,
            .outside = always,
            .change = [](std::int64_t) { DataCache::SaveString(InfoProvider::VersionHistoryKey, "[]"); },
        },
        {
            .name = "DailyGiftLastClaim",
            .key = DailyRewardDataManager::KEY_FOR_SAVE,
            .member = "LastTimeTokenCollected",
            .prepare = store(DailyRewardDataManager::KEY_FOR_SAVE,
                             Format(R"({{"LastTimeTokenCollected": {0}, "LastTimeShown": {1}, )"
                                    R"("DailyRewardAlreadyClaimedToday": true, "CurrentDailyRewardsStreak": 2, )"
                                    R"("FirstTimeShowing": false}})",
                                    DateTime(2026, 3, 6, 9, 0, 0).Ticks(), DateTime(2026, 3, 6).Ticks())),
            .values = {PastTheCalendar},
            .visit = VisitDailyGiftNextDay,
            .outside = always,
            .away = TimeSpan::FromDays(1),
        },
        {
            .name = "WheelDayShown",
            .key = FortuneWheelDataManager::KEY_FOR_SAVE,
            .member = "LastTimeShown",
            .bringUp =
                [](RecordTourTest& tour) {
                    tour.Tap("FortuneWheelButton");
                    tour.Tap("SpinButton");
                    tour.RunSeconds(16);
                },
            .values = {PastTheCalendar},
            .visit = VisitWheelNextDay,
            .outside = always,
            .away = TimeSpan::FromDays(1),
        },
        saleNextWeek("PickOneSaleNextWeek", PickOneDataManager::KEY_FOR_SAVE,
                     R"({"FirstTimeShowing": false, "IsCompleted": true})", VisitPickOneSaleNextWeek),
        saleNextWeek("PuzzleSaleNextWeek", PuzzleSaleDataManager::KEY_FOR_SAVE,
                     R"({"FirstTimeShowing": false, "PiecesClaimed": 3})", VisitPuzzleSaleNextWeek),
    };
    inBothEditions(damaged);
    // The edition with ads has no community.
    tours.push_back({
        .name = "LiveRequestCount",
        .key = std::string(LiveRequestController::SAVE_KEY),
        .member = "ValidatedResponsesCount",
        .bringUp =
            [](RecordTourTest& tour) {
                tour.Tap("CommunityButton");
                tour.RunSeconds(1);
                tour.Tap("AskForLives");
                tour.TapIfShown("Help");
                tour.RunSeconds(2);
                ASSERT_TRUE(World::Find<LiveRequestController>()->PlayerRequest()) << "the player asks for lives";
            },
        .visit = VisitLiveRequests,
        .outside = always,
    });

    // The renovation's end past the last moment that the game's clock keeps, and its steps' list emptied or one entry
    // longer.
    const auto startRoom = [](RecordTourTest& tour) {
        tour.StartRenovation();
        RenovateController::Get()->Record().IncreaseStepAmount(2, 3);
    };
    for (const GameConfig edition : {GameConfig::Iap, GameConfig::Ad})
    {
        const std::string in = edition == GameConfig::Ad ? "Ad" : "";
        tours.push_back({
            .name = "RenovationEnd" + in,
            .key = RenovateDataManager::KEY_FOR_SAVE,
            .member = "EventEndTime",
            .edition = edition,
            .level = 60,
            .bringUp = startRoom,
            .values = {PastTheCalendar},
            .visit = VisitRenovation,
            .outside = always,
        });
        tours.push_back({
            .name = "RenovationSteps" + in,
            .key = RenovateDataManager::KEY_FOR_SAVE,
            .edition = edition,
            .level = 60,
            .bringUp = startRoom,
            .values = {StepsEmptied, LastStepRepeated},
            .visit = VisitRenovation,
            .outside = always,
            .change = ChangeRenovateSteps,
        });
    }

    // The jigsaw's day of activation, lists of pieces and end, and the gem hunt's levels of at least two gems and end,
    // in both editions.
    const std::vector<RecordTour> minigames = {
        {
            .name = "JigsawActivationDay",
            .key = JigsawDataManager::KEY_FOR_SAVE,
            .level = 60,
            .bringUp = StartJigsawAndPlaceThree,
            // Past the calendar's end, and the year 1.
            .values = {0, 1},
            .visit = VisitJigsawWindow,
            .outside = [](std::int64_t) { return true; },
            .change =
                [](std::int64_t year1) {
                    Json record = Json::Parse(Prefs::GetString(JigsawDataManager::KEY_FOR_SAVE));
                    record.Set("ProperActivationDate", year1 ? "0001-01-01T00:00:00" : "9998-06-01T00:00:00");
                    Prefs::SetString(JigsawDataManager::KEY_FOR_SAVE, record.ToString());
                },
        },
        {
            .name = "JigsawPieces",
            .key = JigsawDataManager::KEY_FOR_SAVE,
            .level = 60,
            .bringUp = StartJigsawAndPlaceThree,
            // The remaining pieces emptied, the placed ones emptied, and the last placed one repeated.
            .values = {0, 1, 2},
            .visit = VisitJigsawPieces,
            .outside = [](std::int64_t) { return true; },
            .change =
                [](std::int64_t how) {
                    EditStoredList(JigsawDataManager::KEY_FOR_SAVE, how == 0 ? "RemainingPieces" : "DrawnPieces",
                                   [how](std::vector<Json>& pieces) {
                                       if (how == 2)
                                           pieces.push_back(pieces.back());
                                       else
                                           pieces.clear();
                                   });
                },
        },
        {
            .name = "GemsForcedLevels",
            .key = GemChallengeDataManager::KEY_FOR_SAVE,
            .member = "LevelToKeepForcingMinimumTokens",
            .visit = VisitGemsForcedLevels,
            .outside = [](std::int64_t) { return true; },
        },
        {
            .name = "JigsawEndPastTheCalendar",
            .key = JigsawDataManager::KEY_FOR_SAVE,
            .member = "EventEndTime",
            .level = 60,
            .bringUp = StartJigsawAndPlaceThree,
            .values = {PastTheCalendar},
            .visit = VisitLaterWindow,
            .outside = always,
            // The next window, after the four days' rest.
            .away = TimeSpan::FromDays(14),
        },
        {
            .name = "GemsEndPastTheCalendar",
            .key = GemChallengeDataManager::KEY_FOR_SAVE,
            .member = "EventEndTime",
            .bringUp = [](RecordTourTest&) { GemChallengeController::Get()->CollectGems(4, true); },
            .values = {PastTheCalendar},
            .visit = VisitLaterWindow,
            .outside = always,
            // The week after next.
            .away = TimeSpan::FromDays(10),
        },
    };
    inBothEditions(minigames);
    return tours;
}

INSTANTIATE_TEST_SUITE_P(Records, RecordTourTest, testing::ValuesIn(RecordTours()),
                         [](const auto& info) { return info.param.name; });
}
}
