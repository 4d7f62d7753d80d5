#include "app_core/backend/remote_config_defaults.h"
#include "engine/storage/data_folder.h"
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

}
}
