#include "app_core/backend/remote_config.h"
#include "app_core/backend/remote_config_defaults.h"
#include "engine/storage/data_folder.h"
#include "metagame/config/value_assets.h"
#include "metagame/level/level_runtime_data.h"
#include "store/catalogue/store_module.h"
#include "store/store_test.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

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
