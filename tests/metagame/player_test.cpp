/*
 * Covers what is kept about a player between launches and what the game decides from it: wisdom
 * points, days away, the level of the first purchase, whether sales are offered and how long a
 * level lasts. Most tests write Prefs before the game starts, since the launch reads them, and
 * then compare the loaded profile and the priorities that the categories derive from it.
 */
#include "hub_fixture.h"

#include "engine/storage/prefs.h"
#include "kit/canvases.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/value_assets.h"
#include "metagame/segmentation/player_categorization.h"
#include "metagame/segmentation/player_profile_data.h"
#include "metagame/wisdom/progress_indicator_templates.h"
#include "metagame/wisdom/wisdom_controller.h"
#include "support/game_test.h"

namespace Tumbletile
{

namespace
{

TEST(Wisdom, AFastWinEarnsMoreAndEveryWinAtLeastFive)
{
    const std::tuple<int, float, int> cases[] = {{100, 20, 12}, {100, 30, 10}, {40, 1, 5}, {0, 59, 5}};
    for (const auto& [score, seconds, expected] : cases)
    {
        // Each result replaces the stored one: after the first case leaves 12, the second expects
        // 10, not 22.
        WisdomData().CalculateWisdom(score, 60, seconds);
        EXPECT_EQ(Prefs::GetInt("wisdom_points"), expected) << score << " in " << seconds;
    }
}

TEST_F(AdHubTest, TheResultsBadgeCountsUpToTheNewWisdom)
{
    Prefs::SetInt("wisdom_points", 120);
    StartAt(20);
    WisdomController::Instance().Initialize();
    const auto badge = Instantiate(BuildWisdomProgressIndicator, Kit::Canvas("Results", Kit::Layer::Pages));
    Ui::Node(badge).At(Ui::Anchor::Center);
    BeginLevel();
    hub->OnLevelWon();

    // The count starts from the stored 120, not from the number passed here, and must end on 125.
    badge->SetProgress(125);
    const Task<> animation = badge->DebugAnimation();
    Until("120");
    RunUntil([&] { return animation.IsDone(); });
    EXPECT_TRUE(Shows("125"));
}

TEST_F(HubTest, APlayerBackAfterAWeekIsShownNoSales)
{
    // The test's clock reads 10:00 on 4 March, which is 7 days and 11 hours later. Whole days are
    // counted, so this gives 7, although midnight has passed 8 times.
    Prefs::SetString("player-profile-data",
                     R"({"purchasedAtLeastOneIAP":true,"lastActiveDate":"2026-02-24T23:00:00"})");
    // This level is held under a key of its own. Loading moves it into the profile and deletes the
    // key.
    Prefs::SetInt("store-first-purchase-on-level", 37);
    StartAt(20);
    PlayerProfileData& profile = hub->GetPlayerProfileData();
    PlayerCategorization& categories = hub->GetPlayerCategorization();
    EXPECT_EQ(profile.notActiveDays, 7);
    EXPECT_EQ(profile.levelOfFirstPurchase, 37);
    EXPECT_FALSE(Prefs::HasKey("store-first-purchase-on-level"));
    // A priority of -1 keeps the sales from this player; once the profile is loaded again and
    // handed over, it becomes 1.
    EXPECT_EQ(categories.GetChallengePriority(ChallengeCategory::SALE_MODE), -1);

    hub->OnWatchRewardedVideo();
    profile.OnCalculateAcquisitionChannel(2);
    profile.Load();
    EXPECT_EQ(profile.acquisitionChannelIndex, 2);
    EXPECT_EQ(hub->GetLastTimeRewardedVideoWasWatched(), DateTime(2026, 3, 4, 10));
    categories.OnProfileDataLoaded(profile);
    EXPECT_EQ(categories.GetChallengePriority(ChallengeCategory::SALE_MODE), 1);

    categories.engagementCategorization.LogCurrentPlayerCategory();
    EXPECT_EQ(log.Count(categories.DebugGetEngagementCategorizationName()), 1);

    // A purchase is stored at once, as the game may be ended before anything else saves.
    profile.OnPurchaseProductIAP(21);
    // A second object has nothing but storage to read from, so the 21 cannot come from the profile
    // in memory.
    PlayerProfileData stored(AppTime::Get());
    stored.Load();
    EXPECT_EQ(stored.levelOfFirstPurchase, 21);
}

class ProfileKillTest : public GameTest
{
protected:
    static PlayerProfileData& Profile() { return DataManager::Get()->GetPlayerProfileData(); }
};

TEST_F(ProfileKillTest, ALaunchEndedByAKillStillEndsTheDaysAway)
{
    // The first launch must store its own date before it is killed. Were that left to an orderly
    // exit, the next launch would still count from 24 February and find 9 days, not 1.
    EarlierLaunch(
        [&] {
            OpenData();
            Prefs::SetInt(UserData::Data::GameDataCacheKey, 20);
            Prefs::SetString("player-profile-data", R"({"lastActiveDate":"2026-02-24T10:00:00"})");
            LaunchGame();
            GoHome();
            EXPECT_EQ(Profile().notActiveDays, 8);
        },
        Ending::Kill);
    StayAway(TimeSpan::FromDays(1));

    LaunchGame();
    GoHome();
    EXPECT_EQ(Profile().notActiveDays, 1);
    EXPECT_NE(DataManager::Get()->GetPlayerCategorization().GetChallengePriority(ChallengeCategory::SALE_MODE), -1)
        << "a player who was here yesterday is offered the sales again";
}

TEST_F(HubTest, LevelTimeIsScaledInSinglePrecisionAndHeldToWhatAnIntHolds)
{
    constexpr int Most = std::numeric_limits<int>::max();
    // In single precision 0.9f * 100 rounds to 90; in double it stays just under, at 89.999998,
    // and would be cut to 89. The last product is far above the largest int, and converting such a
    // float is undefined in C++, so it has to be limited first.
    for (const auto& [multiplier, normal, expected] :
         {std::tuple(1.1f, 120, 132), std::tuple(0.9f, 100, 90), std::tuple(2147483647.0f, 120, Most)})
    {
        ValueAssets::TimeMultiplier().floatValue = multiplier;
        EXPECT_EQ(PlayerCategorization::Default()->CalculateLevelTime(normal), expected);
    }
}

}

}
