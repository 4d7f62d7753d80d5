/*
 * Buys the ads away through the store's screens and checks that rewarded videos still play
 * afterwards while the other ads stay away. Each test launches with a config that makes the
 * interstitial certain, pays by a purchase or a subscription, and plays on to the next level.
 */
#include "ads/ads.h"
#include "ads/helper/rewarded_video_manager.h"
#include "store/store_test.h"

namespace Tumbletile
{

namespace
{

/// Buys the ads away by taps, under each mediation.
class AdRemovalTest : public StoreTest, public testing::WithParamInterface<const char*>
{
protected:
    void Launch()
    {
        OpenData();
        // The config must be in the data folder before the launch reads it. Doubled braces come
        // out of Format as single ones, and {0} takes the mediation's name.
        DataFolder::Write(
            "remote_config.json",
            Format(R"({{"AdsConfig": {{"MediationType": "{0}", "EndGameBeforeResultsInterstitialProbability": 1}}}})",
                   GetParam()));
        LaunchWithMarket(15);
        Until("FooterAd");
    }

    void ExpectOnlyVideosUpToTheNextLevel()
    {
        const int next = Hub().GlobalLevelIndex() + 1;
        const auto showsAnAd = [this] { return Shows("FooterAd") || Shows("MrecAd") || Shows("InterstitialAd"); };
        PlayUntil([&] { return showsAnAd() || (Hub().GlobalLevelIndex() == next && Hub().TimerIsRunning()); },
                  "the next level");
        // The play stops at an ad or at the next level, and this tells which it was.
        EXPECT_FALSE(showsAnAd());
        EXPECT_EQ(Ads::Instance()->Stats().GetTotalImpressionsOfAdType(ZQAdType::Interstitial), 0);

        RewardedVideoManager::ShowRewardedVideo({.onRewardUser = [this] { ++rewards; }});
        Tap("FinishAd");
        RunSeconds(1);
        EXPECT_EQ(rewards, 1);
    }

    int rewards = 0;
};

INSTANTIATE_TEST_SUITE_P(Both, AdRemovalTest, testing::Values("Admob", "Max"),
                         [](const auto& test) { return test.param; });

TEST_P(AdRemovalTest, ByAPurchaseWhileTheRectangleWaitsBehindTheStore)
{
    Launch();
    SetAmount("coins", 0);
    Lose();
    Until("MrecAd");
    Tap("ReviveCoins");
    Tap("MoreOffers");
    Buy("Buy_no_ads_with_coins");
    Tap("PurchaseOk");
    Tap("Close");
    Tap("ReviveCoins");
    ExpectOnlyVideosUpToTheNextLevel();
}

TEST_P(AdRemovalTest, ByASubscription)
{
    Launch();
    Tap("StoreTab");
    ScrollAndTap("VipJoin");
    Buy("VipMonth");
    Tap("VipBack");
    ExpectOnlyVideosUpToTheNextLevel();
}

}

}
