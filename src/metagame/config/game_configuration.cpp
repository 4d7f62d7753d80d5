/*
 * Hands out the one shared configuration and maps its JSON members to fields. A function
 * registered before `main` waits in a file-local pointer until `OnEnable` runs it, so that the
 * links know their classes before `Get` can return the object. `Fields` takes the general settings
 * and passes the same reader on for the challenges' links.
 */
#include "metagame/config/game_configuration.h"

#include "foundation/config/configuration_manager.h"
#include "metagame/config/typed_entry.h"

namespace Tumbletile
{

namespace
{

// Constant-initialised, so that a global's initialiser can set it in any order.
constinit GameConfiguration::LinkClasses linkClasses = nullptr;

}

GameConfiguration& GameConfiguration::Get()
{
    // The manager is asked on the first call only. Later calls return the same reference, so a
    // configuration object put in its place afterwards would not be seen here.
    static GameConfiguration& configuration = ConfigurationManager::GetConfiguration<GameConfiguration>();
    return configuration;
}

void GameConfiguration::DeclareLinkClasses(LinkClasses declare)
{
    // There is room for one function: a second call replaces the first, and with none set
    // `OnEnable` does nothing.
    linkClasses = declare;
}

void GameConfiguration::OnEnable()
{
    // Before `ConfigurationManager` hands the configuration to anyone: a link followed first as its base class would
    // otherwise read a file with the base's fields only.
    if (linkClasses)
        linkClasses(*this);
}

void GameConfiguration::Fields(JsonFields& field)
{
    field.Required("MonetizationStrategy", monetizationStrategy);
    field.Required("GamePlaySceneName", gamePlaySceneName);
    // A member read without `Required` may be missing from an edition's file and then keeps the
    // default from the header; this one stays 2.
    field("AutoOpenUpUntilLevelNo", autoOpenUpUntilLevelNo);
    field("settingsEntries", settingsEntries);
    field("ColorPalette", colorPalette);
    field("ResultsPanelTemplate", resultsPanelTemplate);
    field("SoundsConfiguration", soundsConfiguration);
    field("MaxTutorialLevelInGame", maxTutorialLevelInGame);
    field("TutorialStepsOfGame", tutorialStepsOfGame);
    field.Required("InventoryDatabase", inventoryDatabase);
    field.Required("unlockProperties", unlockProperties);
    field.Required("RewardsViewDatabase", rewardsViewDatabase);
    field("DoubleRewardsConfiguration", doubleRewardsConfiguration);
    field("CommunityUnlockLevel", communityUnlockLevel);
    field("liveRequestProperties", liveRequestProperties);
    field("AGoalReachedBehaviour", goalReachedBehaviour);
    field("WinningStreakConfig", winningStreakConfig);
    ChallengeFields(field);
    field("CollectablesDatabase", collectablesDatabase);
    field("TimerConfiguration", timerConfiguration);
    field("adsStartingLevelConfigs", adsStartingLevelConfigs);
    // The entry can be of either class, so the pointer may hold the derived one.
    // `DEZConfigsUpdater` tests for that before it writes the remote revive limits.
    TypedEntry<RewardedVideoConfig, ReviveRewardedVideoConfig>::Read(field, "RewardedVideoConfig", rewardedVideoConfig);
    field("EndlessSaleSaleItems", endlessSaleSaleItems);
    field("PuzzleSaleSaleItems", puzzleSaleSaleItems);
    field("PickOneSaleSaleItems", pickOneSaleSaleItems);
    field("StoreOrder", storeOrder);
    field("NoAdsSaleItems", noAdsSaleItems);
}

// Called from the middle of `Fields` with its reader, so these members lie beside the others in
// the file and not in an object of their own.
void GameConfiguration::ChallengeFields(JsonFields& field)
{
    field("starChestConfiguration", starChestConfiguration);
    field("levelChestConfiguration", levelChestConfiguration);
    field("weeklyProperties", weeklyProperties);
    field("gemProperties", gemProperties);
    field("tournamentProperties", tournamentProperties);
    field("carRaceProperties", carRaceProperties);
    field("riverProperties", riverProperties);
    field("jigsawProperties", jigsawProperties);
    field("renovateProperties", renovateProperties);
    field("dailyProperties", dailyProperties);
    field("puzzleSaleProperties", puzzleSaleProperties);
    field("pickOneSaleProperties", pickOneSaleProperties);
    field("endlessSaleProperties", endlessSaleProperties);
    field("noAdsSaleProperties", noAdsSaleProperties);
    field("fortuneWheelProperties", fortuneWheelProperties);
}

}
