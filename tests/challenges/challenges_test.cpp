#include "../scenes/home_test.h"

#include "challenges/chests/chest_challenge_data_manager.h"
#include "challenges/chests/chest_challenge_properties.h"
#include "challenges/chests/chest_reward_panel.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/weekly/weekly_challenge_content.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "engine/scene/template.h"
#include "kit/canvases.h"
#include "metagame/config/game_configuration.h"
#include "metagame/config/game_features.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "platform/localization/localization_controller.h"
#include "scenes/rewards/reward_animation_canvas.h"
#include "scenes/rewards/reward_animation_test.h"
#include "support/log_recorder.h"

namespace Tumbletile
{

namespace
{

class ChallengesTest : public HomeTest
{
protected:
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    static WeeklyChallengeController& Weekly() { return *WeeklyChallengeController::Get(); }
    static int Tier() { return Weekly().Record().GetCurrentChallengeRewardTier(); }
};

TEST_F(ChallengesTest, AChestThatWasLeftFullPaysOnceEvenIfItsOpeningIsCutShort)
{
    EarlierLaunch([&] {
        LaunchAtHome(24);
        ChestChallengeDataManager::Get()->DebugAddExtraStars(22);
    });
    EarlierLaunch(
        [&] {
            LaunchGame();
            Until("ChestScene");
            RunSeconds(1);
            Prefs::SetInt("coins-after-chest", Coins());
            RunFrames(2);
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    EXPECT_GT(Coins(), 500);
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-after-chest"));
    EXPECT_EQ(ChestChallengeDataManager::Get()->GetCurrentChestStars(), 0);
}

TEST_F(ChallengesTest, AVideoDoublesTheBonusCoinsOfAChestThatHadNone)
{
    LaunchAtHome(24);
    const auto shown = World::Find<RewardAnimationCanvas>()->ShowChestAnimation(
        AnimationOrigin::GENERIC_CHEST, {BaseReward::Counted("freeze", 1)}, nullptr);
    RunSeconds(1);
    Tap("DoubleCoinsButton");
    Tap("FinishAd");
    Until("Tap to continue");
    Tap("ChestTap");
    Gone("ChestScene");
    EXPECT_EQ(Coins(), 510);
}

TEST_F(ChallengesTest, AStarChestWithoutItsIconStillOpensAndAChestWithoutSettingsShowsNothing)
{
    LaunchAtHome(24);
    const auto canvas = World::Find<RewardAnimationCanvas>();
    const RewardList rewards = {BaseReward::Counted("freeze", 1)};
    EXPECT_TRUE(canvas->ShowChestAnimation(static_cast<AnimationOrigin>(99), rewards, nullptr).IsDone());
    EXPECT_FALSE(Shows("ChestScene"));

    const auto shown = canvas->ShowChestAnimation(AnimationOrigin::STAR_CHEST, rewards, nullptr);
    RunSeconds(1);
    Tap("OpenChest");
    Until("Tap to continue");
    Tap("ChestTap");
    RunUntil([&] { return shown.IsDone(); });
    EXPECT_EQ(Coins(), 505);
    EXPECT_EQ(InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(InventoryItemId{"coins"}, shown.Result()), 5);
}

TEST_F(ChallengesTest, TiersPayOnceAndLastUntilTheWeekEnds)
{
    EarlierLaunch(
        [&] {
            LaunchAtHome(24);
            Weekly().NotifyCollectableObtained(6 + 10 + 4, 0);
            RunFrames(2);
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    Until("4/15");
    EXPECT_EQ(Tier(), 2);
    EXPECT_EQ(Coins(), 530);
    EXPECT_EQ(Hub().GetInventoryAmountOf("powerup2"), 4);

    Weekly().NotifyCollectableObtained(1000, 0);
    Weekly().NotifyCollectableObtained(1000, 0);
    EXPECT_EQ(Coins(), 1310);
    EXPECT_TRUE(Weekly().GetCollectablesGameplayData().empty());

    // The day's gift comes first.
    DailyRewardController::Get()->GetProperties()->isEnabled = false;
    Skip(5 * 86400);
    Until("WeeklyContinue");
    GoHome();
    Until("0/6");
    EXPECT_TRUE(Weekly().IsActive());
}

TEST_F(ChallengesTest, UnreadableRecordsStartAnewAndEveryThemeIsWhole)
{
    OpenData();
    Prefs::SetString(WeeklyChallengeDataManager::KEY_FOR_SAVE,
                     R"({"eventEndTime":-4,"currentWeeklyChallengeRewardTier":3})");
    Prefs::SetString(ChestChallengeDataManager::DATA_CACHE_KEY, "{oops");
    LaunchAtHome(12);
    Until("Unlocks at level 13");
    Until("0/20");
    EXPECT_EQ(Tier(), 0);
    EXPECT_FALSE(Weekly().IsActive());

    for (const auto& theme : Weekly().GetCastProperties().weeklyChallengesThemes)
    {
        EXPECT_TRUE(theme->MainBackgroundOfWeek() && theme->BannerOfWeek() && theme->CollectableSprite())
            << theme.Path();
        EXPECT_TRUE(LocalizationController::GetValueFromDictionary(theme->WeekTitleKey())) << theme.Path();
    }
}

TEST_F(ChallengesTest, TheTestersMenuFillsTiersStepsThroughThemesAndResets)
{
    SetDevice("test_device", "true");
    LaunchAtHome(24);
    Tap("DevTabs");
    Tap("Weekly");
    Tap("SkipTier");
    GoHome();
    Until("0/10");
    EXPECT_EQ(Coins(), 530);
    // The tier's coins fly into the counter.
    Until("530");

    Weekly().Record().SetWeeklyIndex(1);
    Tap("Weekly");
    Tap("LowerWeekIndex");
    Until("52");
    EXPECT_EQ(Tier(), 1);

    Tap("ResetWeek");
    Until("0/6");
    EXPECT_FALSE(Weekly().IsActive());
    EXPECT_EQ(Weekly().Record().GetActiveWeekIndex(), Weekly().Record().GetPreSavedWeekIndex());
}

TEST_F(ChallengesTest, TheTestersAidsGrantNothingAndLeaveTheBannerWhole)
{
    SetDevice("test_device", "true");
    LaunchAtHome(24);
    const LogRecorder log;
    WeeklyChallengesProperties::LogCurrentWeekNumber();
    EXPECT_EQ(log.Count("week number: 9"), 1);

    const auto scene = RewardAnimationTest::Instance()->TestWeeklyReward();
    Until("Tap to claim");
    Tap("ClaimWeeklyReward");
    Gone("WeeklyRewardScene");
    Until("30");
    EXPECT_EQ(Coins(), 500);
}

TEST_F(ChallengesTest, AChestHoldsNoLivesThatTheBankHasNoRoomFor)
{
    LaunchAtHome(24);
    ChestChallengeProperties chest;
    chest.boostersRewards = {{BaseReward::Counted(ConstantsDEZ::LIVES_BANK_KEY, 1), 1}};
    EXPECT_EQ(chest.GetRandomBoosterReward().First().itemIdToReward, chest.livesBankId);

    LivesBankController::Get()->GiveLivesToBank(std::vector<ReceivedLifeInfo>(200, {"Ada", 1}), true);
    EXPECT_EQ(chest.GetRandomBoosterReward().First().itemIdToReward, chest.noneId);
    EXPECT_EQ(chest.boostersRewards[0].First().itemIdToReward, chest.livesBankId);
}

TEST_F(ChallengesTest, TheRewardPanelIsClaimedByItsSecondTap)
{
    LaunchAtHome(12);
    int claims = 0;
    const auto panel = Instantiate(BuildChestRewardPanel, Kit::Canvas("Host", Kit::Layer::Effects));
    panel->ShowChest(Sprite::Load("icons/gift"), {BaseReward::Counted("none", 1), BaseReward::Counted("coins", 77)},
                     [&] { ++claims; });
    RunSeconds(1);
    Tap("ClaimChest");
    RunSeconds(1);
    EXPECT_TRUE(Shows("77"));
    EXPECT_EQ(claims, 0);
    Tap("ClaimChest");
    Gone("ClaimChest");
    panel->OnApplicationQuit();
    EXPECT_EQ(claims, 1);
}

TEST_F(ChallengesTest, ALevelChestPaysOnlyTheLevelsPassedSinceItLastOpenedAndWantsAWinLessBeforeLevelEleven)
{
    OpenData();
    Prefs::SetString(ChestChallengeDataManager::DATA_CACHE_KEY,
                     R"({"currentChestStars":5,"currentChestLevels":2,"lastLevelWhichOpenedLevelChest":20})");
    LaunchAtHome(51);
    const auto chests = ChestChallengeDataManager::Get();
    chests->OnLevelWon(3);
    EXPECT_EQ(Prefs::GetString(ChestChallengeDataManager::DATA_CACHE_KEY),
              R"({"currentChestStars":8,"currentChestLevels":3,"lastLevelWhichOpenedLevelChest":20})");

    // Level 20's prize was paid by the last opening; level 50's is due.
    const std::size_t draws = GameFeatures::BoosterPanelEnabled() ? 3 : 2;
    const RewardList first = chests->OpenLevelChest();
    ASSERT_EQ(first.size(), draws + 1);
    EXPECT_EQ(first.back().First().itemIdToReward.itemId, "coins");
    EXPECT_EQ(first.back().First().rewardAmount, 150);
    EXPECT_EQ(chests->GetCurrentChestLevels(), 0);
    EXPECT_EQ(chests->GetCurrentChestStars(), 8);
    EXPECT_EQ(chests->OpenLevelChest().size(), draws);

    for (const auto& [index, required] : {std::pair{10, 9}, {11, 10}})
    {
        Hub().DebugSetGlobalLevelIndex(index);
        EXPECT_EQ(chests->LevelProgress().required, required) << index;
    }
}

TEST_F(ChallengesTest, AWonLevelHoldsThreeTokensAtLeastUpToLevelSixteenAndTwiceAsManyWhileDoubled)
{
    LaunchAtHome(24);
    ASSERT_TRUE(Weekly().IsActive());
    AmountProbability& table =
        GameConfiguration::Get().weeklyProperties.As<WeeklyChallengesProperties>()->tokenAmountProbabilities;
    table = {{{2, 1}}};
    const auto placed = [] {
        const auto data = Weekly().GetCollectablesGameplayData();
        return data.empty() ? 0 : data[0].AmountToInstantiate * data[0].AmountMultiplier;
    };
    for (const auto& [index, tokens] : {std::pair{16, 3}, {17, 2}})
    {
        Hub().DebugSetGlobalLevelIndex(index);
        EXPECT_EQ(placed(), tokens) << index;
    }
    Hub().DebugChangeUnlimitedItemState(ConstantsDEZ::DOUBLE_WEEKLY_TOKENS_KEY, TimeSpan::FromHours(1));
    EXPECT_EQ(placed(), 4);
}

}

}
