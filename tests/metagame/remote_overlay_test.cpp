/*
 * Checks how remote configuration values are laid over the game's settings, and what startup and
 * the ads make of them. StartBackend supplies the first values, AddUpdater adds the component that
 * writes them into GameConfiguration and ValueAssets, and each later Fetch brings another pass
 * over the keys. Objects that a test puts into the configuration go in before the updater is
 * added, so that every pass writes into them. The remaining tests cover the first launch's wait
 * for a fetch, the lending of items that suppress ads, and the scene loader's announcement.
 */
#include "hub_fixture.h"

#include "ads/config/inventory_ads_extension.h"
#include "app_core/backend/remote_config.h"
#include "app_core/data/inventory.h"
#include "challenges/core/base_challenge_properties.h"
#include "engine/assets/asset_files.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/config/dez_configs_updater.h"
#include "metagame/config/value_assets.h"
#include "metagame/startup/ad_unit_availability_controller.h"
#include "metagame/startup/first_open_remote_config_fetch_monitor.h"
#include "metagame/startup/gameplay_scene_loader.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"
#include "support/mock_cloud.h"

namespace Tumbletile
{

namespace
{

/// Remembers each list of normal events that the remote configuration gives it.
struct RecordingRenovation : BaseChallengeProperties, IRemoteEventList
{
    // One entry for each call, so a test can tell no call at all from a call with an empty list.
    std::vector<std::vector<std::string>> updates;

    void UpdateNormalEventsFromRemoteConfig(const std::vector<std::string>& events) override
    {
        updates.push_back(events);
    }
};

Ref<DEZConfigsUpdater> AddUpdater()
{
    return SceneObject::Create("Updater")->Add<DEZConfigsUpdater>();
}

TEST_F(HubTest, AnEventReadsTheSettingsThatTheOverlayWroteFirst)
{
    GameConfiguration& configuration = GameConfiguration::Get();
    StartBackend(R"({"DEZ_puzzle_sale_activation_level": 12})");
    AddUpdater();

    // A fresh link, as the sale's controller would follow, finds the object that the overlay wrote into, read as the
    // sale's own class with the fields that the base class lacks.
    const auto properties =
        AssetLink<BaseChallengeProperties>(configuration.puzzleSaleProperties.Path()).As<PuzzleSaleProperties>();
    ASSERT_TRUE(properties);
    // The remote value names only the level. The day and the 168 hours, a full week, must come
    // through the overlay unchanged.
    EXPECT_EQ(properties->minimumLevel, 12);
    EXPECT_EQ(properties->activationDay, DayOfWeek::Monday);
    EXPECT_EQ(properties->durationHours, 168);
    // Both links must lead to one object; with a copy, the overlay's values would miss whoever
    // followed the other link.
    EXPECT_EQ(configuration.puzzleSaleProperties.Get(), Ref<BaseChallengeProperties>(properties));

    Fetch(R"({"DEZ_puzzle_sale_activation_level": 3})");
    // The reference taken before the fetch sees the new level, so the overlay writes in place and
    // does not swap the object.
    EXPECT_EQ(properties->minimumLevel, 3);
}

TEST_F(HubTest, TheShippedDefaultsCoverEveryKey)
{
    StartBackend();
    AddUpdater();
    // The backend is given no values here, so a key without a usable default would leave one of
    // these messages in the log.
    EXPECT_EQ(log.Count("RC value requested"), 0);
    EXPECT_EQ(log.Count("cannot be used"), 0);
    EXPECT_EQ(log.Count("FortuneWheelRcData"), 0);
}

TEST_F(HubTest, ABadRemoteValueIsReportedAndTheRestOfThePassRuns)
{
    GameConfiguration& configuration = GameConfiguration::Get();
    const auto jigsaw = std::make_shared<BaseChallengeProperties>();
    configuration.jigsawProperties = Ref<BaseChallengeProperties>(jigsaw);
    const auto renovate = std::make_shared<RecordingRenovation>();
    configuration.renovateProperties = Ref<BaseChallengeProperties>(renovate);
    StartBackend();
    int passes = 0;
    // Added after the updater, so the count covers only what the fetches below bring.
    AddUpdater()->OnRemoteConfigUpdated.Add([&] { ++passes; });

    // A word where a number belongs and two pieces of broken JSON are mixed with good values,
    // which must all still be applied in the same pass.
    Fetch(R"({"DEZ_time_multiplier": "fast", "iap_cat_level_limit": 0, "DEZ_renovate": "[", "DEZ_fortune_wheel": "{",
              "DEZ_renovate_jigsaw_activation_level": 7, "DEZ_lives_regeneration_interval": 20,
              "DEZ_ads_starting_level": {"BannerStartingLevel": 2}, "DEZ_revive_rewarded_video": {"StartingLevel": 3}})");
    EXPECT_EQ(passes, 1);
    EXPECT_GT(log.Count("DEZ_time_multiplier cannot be used"), 0);
    EXPECT_EQ(log.Count("Error while parsing FortuneWheelRcData: "), 1);
    EXPECT_EQ(ValueAssets::TimeMultiplier().floatValue, 1);
    // Zero is a proper value for this limit, unlike the multiplier and the lives interval, which
    // refuse it further down.
    EXPECT_EQ(ValueAssets::IapCatLevelLimit().intValue, 0);
    EXPECT_EQ(jigsaw->minimumLevel, 7);
    EXPECT_EQ(configuration.adsStartingLevelConfigs.bannerStartingLevel, 2);
    EXPECT_EQ(configuration.rewardedVideoConfig->startingLevel, 3);

    Fetch(R"({"DEZ_time_multiplier": 2, "DEZ_lives_regeneration_interval": 0})");
    EXPECT_EQ(ValueAssets::TimeMultiplier().floatValue, 2);
    // The refused 0 leaves the 20 of the fetch before, not the default.
    EXPECT_EQ(ValueAssets::LivesRegenerationMinutes().intValue, 20);

    // A zero multiplier would leave no time for any level, and an empty list no renovation to play.
    Fetch(R"({"DEZ_time_multiplier": 0, "DEZ_renovate": []})");
    EXPECT_EQ(ValueAssets::TimeMultiplier().floatValue, 2);
    // This covers the earlier passes too: neither the broken "[" nor a fetch without the key may
    // reach the list's owner.
    EXPECT_THAT(renovate->updates, testing::IsEmpty());
    Fetch(R"({"DEZ_renovate": ["Kitchen"]})");
    EXPECT_EQ(renovate->updates, std::vector<std::vector<std::string>>{{"Kitchen"}});
}

TEST_F(HubTest, TheFortuneWheelsRemoteValueKeepsItOnFromLevel12WhereItLeavesAMemberOut)
{
    const auto wheel = std::make_shared<BaseChallengeProperties>();
    // Off and 99 differ from both expected results, so values left untouched cannot pass for ones
    // that were written.
    wheel->isEnabled = false;
    wheel->minimumLevel = 99;
    GameConfiguration::Get().fortuneWheelProperties = Ref<BaseChallengeProperties>(wheel);
    StartBackend();
    AddUpdater();

    Fetch(R"({"DEZ_fortune_wheel": {"ActivationLevel": 20}})");
    EXPECT_TRUE(wheel->isEnabled);
    EXPECT_EQ(wheel->minimumLevel, 20);
    Fetch(R"({"DEZ_fortune_wheel": {"Enabled": false}})");
    EXPECT_FALSE(wheel->isEnabled);
    // A member left out falls back to its default, not to the last fetch: the level returns to 12,
    // not 20, just as the first fetch turned the wheel on without saying so.
    EXPECT_EQ(wheel->minimumLevel, 12);
}

TEST_F(AdHubTest, TheAdEditionIgnoresTheKeysForLives)
{
    StartBackend(R"({"DEZ_lives_regeneration_interval": 20})");
    AddUpdater();
    // The 20 sent above is passed over and the interval stays at 30 minutes.
    EXPECT_EQ(ValueAssets::LivesRegenerationMinutes().intValue, 30);
    EXPECT_TRUE(GameFeatures::WisdomFeature());
    EXPECT_FALSE(GameFeatures::BottomNavigationEnabled());
}

TEST_F(HubTest, TheFirstLaunchWaitsForTheFetch)
{
    FirstOpenRemoteConfigFetchMonitor::Initialize();
    RunSeconds(1);
    // No backend has been started yet, so after a second the launch is still held.
    EXPECT_FALSE(FirstOpenRemoteConfigFetchMonitor::CanProceedToGameplay());
    StartBackend();
    RunSeconds(0.2);
    EXPECT_TRUE(FirstOpenRemoteConfigFetchMonitor::CanProceedToGameplay());
    EXPECT_TRUE(Prefs::HasKey("first_open_rc_first_launch"));
}

TEST_F(HubTest, TheFirstLaunchStopsWaitingAfterTenSeconds)
{
    FirstOpenRemoteConfigFetchMonitor::Initialize();
    // The configuration is started without a backend, so no fetch arrives and only the time limit
    // can end the wait. The checks at 9.5 and 10.5 seconds lie on either side of it.
    RemoteConfig::Instance().InitializeAsync().Forget();
    RunSeconds(9.5);
    EXPECT_FALSE(FirstOpenRemoteConfigFetchMonitor::CanProceedToGameplay());
    RunSeconds(1);
    EXPECT_TRUE(FirstOpenRemoteConfigFetchMonitor::CanProceedToGameplay());
}

TEST_F(HubTest, SuppressionItemsAreLentToNewPlayersAndBoughtOnesStay)
{
    using namespace InventoryAdsExtension;
    StartBackend();
    CreateHub();
    const auto ads = std::make_shared<AdUnitAvailabilityController>();
    // Started before there is an inventory, so the check has to wait until one is ready.
    ads->CheckWhenInventoryIsReady().Forget();
    // Static, so that it outlives the inventory that is initialized with it.
    static MockDataCloud cloud;
    const auto inventory = MainLib::Inventory::CreateInstance();
    inventory->Initialize(cloud, RemoteConfig::Instance());
    inventory->SetStatusFromOutside(ModuleStatus::Ready);
    RunSeconds(1);
    // The loan is recorded in Prefs, which is how a lent item is told from a bought one: the
    // player holds it, yet nothing counts as purchased.
    EXPECT_EQ(Prefs::GetInt("item_no_footers_DueToLevelIndexLimit"), 1);
    EXPECT_FALSE(ads->IsAnyNoAdsItemPurchased());

    inventory->AddItem(NoInterstitialsItemId, 1);
    // Each kind of item has its own starting level. At index 6 the footers' loan is taken back,
    // while the one for mrecs still runs.
    hub->DebugSetGlobalLevelIndex(6);
    ads->CheckAdsStartingLevel();
    EXPECT_FALSE(HasNoFootersItem(*inventory));
    EXPECT_TRUE(HasNoMrecsItem(*inventory));
    // Lent once and bought once: a later check below the level lends no more.
    EXPECT_EQ(inventory->GetItemsCount(NoInterstitialsItemId), 2);

    hub->DebugSetGlobalLevelIndex(14);
    ads->CheckAdsStartingLevel();
    // The first check takes back the lent item, from 2 to 1. The second must find no loan left and
    // leave the bought one alone.
    ads->CheckAdsStartingLevel();
    EXPECT_EQ(inventory->GetItemsCount(NoInterstitialsItemId), 1);
    EXPECT_TRUE(ads->IsNoInterstitialsItemPurchased());
}

TEST_F(HubTest, TheSceneLoaderAnnouncesOnlyItsOwnScene)
{
    Scenes::Register("Mine", [] {});
    Scenes::Register("Other", [] {});
    const auto loader = SceneObject::Create("Loader")->Add<GameplaySceneLoader>("Mine");
    int announced = 0;
    // Listening starts before any frame runs, so the announcement of the loader's own scene is
    // counted.
    Listen(loader->Owner(), loader->GameplaySceneLoadedEvent, [&] { ++announced; });
    RunFrames(2);
    // Loaded beside the first scene while the loader is still there to hear of it; the count must
    // stay at 1.
    Scenes::LoadNow("Other", LoadMode::Additive);
    EXPECT_EQ(announced, 1);
}

}

}
