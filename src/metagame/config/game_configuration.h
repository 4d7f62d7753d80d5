#pragma once

#include "engine/assets/asset_link.h"
#include "foundation/config/configuration_asset.h"
#include "metagame/config/ad_configs.h"
#include "metagame/config/double_rewards_configuration.h"
#include "metagame/config/game_features.h"
#include "metagame/config/template_factory.h"
#include "runtime/enum_names.h"

namespace Tumbletile
{

class AGoalReachedBehaviour;
class Animator;
class BaseChallengeProperties;
class ChestChallengeProperties;
class CollectablesDatabase;
class ColorPaletteAsset;
class GameSoundsConfiguration;
class InventoryItemsDatabase;
class LiveRequestSystemProperties;
class NoAdsSaleItems;
class RewardViewDatabase;
class SettingsEntries;
class StoreOrder;
class TimerConfiguration;
class TutorialStep;
class UnlockProperties;
class WinningStreakConfiguration;

/// Which results screen the view hub makes: the one with the challenges' buttons and popups, or the plainer one.
enum class ResultsPanelTemplate
{
    ResultsPanelWithChallenges,
    ResultsPanel,
};
TUMBLETILE_ENUM_NAMES(ResultsPanelTemplate, ResultsPanelWithChallenges, ResultsPanel);

/// The meta-game's settings, one file for each edition in config/GameConfiguration. Each feature's own settings are
/// linked from here. `DEZConfigsUpdater` writes remote values into them, so read a value when it is needed.
class GameConfiguration : public AConfigurationAsset
{
public:
    static GameConfiguration& Get();

    /// Names the class that a linked file is read as (`AssetLink::ReadAs`). It runs once, while the configuration is
    /// being read, so that no thread can follow a link before its class is known. Set it before `main`, from the
    /// initialiser of a global in the file that declares the classes.
    using LinkClasses = void (*)(const GameConfiguration& configuration);
    static void DeclareLinkClasses(LinkClasses declare);

    MonetizationStrategy monetizationStrategy = MonetizationStrategy::IAP;
    std::string gamePlaySceneName;
    /// Up to this level the next one opens without the home screen.
    int autoOpenUpUntilLevelNo = 2;
    AssetLink<SettingsEntries> settingsEntries;
    AssetLink<ColorPaletteAsset> colorPalette;
    TemplateFactory templates;
    /// "ResultsPanelTemplate"; absent, the screen with the challenges.
    ResultsPanelTemplate resultsPanelTemplate = ResultsPanelTemplate::ResultsPanelWithChallenges;
    AssetLink<GameSoundsConfiguration> soundsConfiguration;

    int maxTutorialLevelInGame = 11;
    Template<Animator> mascotArmatureTemplate;
    /// Only these steps are saved and loaded.
    std::vector<AssetLink<TutorialStep>> tutorialStepsOfGame;

    AssetLink<InventoryItemsDatabase> inventoryDatabase;
    AssetLink<UnlockProperties> unlockProperties;
    AssetLink<RewardViewDatabase> rewardsViewDatabase;
    std::optional<DoubleRewardsConfiguration> doubleRewardsConfiguration;

    int communityUnlockLevel = 21;
    AssetLink<LiveRequestSystemProperties> liveRequestProperties;
    AssetLink<AGoalReachedBehaviour> goalReachedBehaviour;
    AssetLink<WinningStreakConfiguration> winningStreakConfig;

    AssetLink<ChestChallengeProperties> starChestConfiguration;
    AssetLink<ChestChallengeProperties> levelChestConfiguration;

    /// Each challenge reads its own as `As<ItsProperties>()`. The link of one that the edition lacks is null.
    AssetLink<BaseChallengeProperties> weeklyProperties;
    AssetLink<BaseChallengeProperties> gemProperties;
    AssetLink<BaseChallengeProperties> tournamentProperties;
    AssetLink<BaseChallengeProperties> carRaceProperties;
    AssetLink<BaseChallengeProperties> riverProperties;
    AssetLink<BaseChallengeProperties> jigsawProperties;
    AssetLink<BaseChallengeProperties> renovateProperties;
    AssetLink<BaseChallengeProperties> dailyProperties;
    AssetLink<BaseChallengeProperties> puzzleSaleProperties;
    AssetLink<BaseChallengeProperties> pickOneSaleProperties;
    AssetLink<BaseChallengeProperties> endlessSaleProperties;
    AssetLink<BaseChallengeProperties> noAdsSaleProperties;
    AssetLink<BaseChallengeProperties> fortuneWheelProperties;

    AssetLink<CollectablesDatabase> collectablesDatabase;
    AssetLink<TimerConfiguration> timerConfiguration;

    AdsStartingLevelConfigs adsStartingLevelConfigs;
    /// A `ReviveRewardedVideoConfig` in an edition that limits its videos.
    std::shared_ptr<RewardedVideoConfig> rewardedVideoConfig = std::make_shared<RewardedVideoConfig>();

    AssetLink<DataAsset> endlessSaleSaleItems;
    AssetLink<DataAsset> puzzleSaleSaleItems;
    AssetLink<DataAsset> pickOneSaleSaleItems;
    AssetLink<StoreOrder> storeOrder;
    AssetLink<NoAdsSaleItems> noAdsSaleItems;

    void Fields(JsonFields& field);
    void OnEnable() override;

private:
    void ChallengeFields(JsonFields& field);
};

}
