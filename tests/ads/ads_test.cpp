#include "ads/ads_test.h"

#include "ads/helper/rewarded_video_manager.h"
#include "engine/render/screen.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"

namespace Tumbletile
{

namespace
{

TEST_F(AdsTest, EachKindStartsAtItsLevel)
{
    LaunchWithAds(R"({"EndGameBeforeResultsInterstitialProbability": 1})", 5);
    EXPECT_EQ(Module().Permissions(), (AdsPermissions{false, false, false, false}));
    EXPECT_FALSE(Shows("FooterAd"));

    Play(1);
    GoHome();
    EXPECT_EQ(Module().Permissions(), (AdsPermissions{true, false, false, false}));
    Until("FooterAd");
}

class AdPlacementTest : public AdsTest, public testing::WithParamInterface<PixelSize>
{
protected:
    /// Looks under the ad for a button that the player could tap if the ad were not there.
    void ExpectNoButtonUnder(const std::string& ad)
    {
        Until(ad);
        RunSeconds(4);
        const Rect area = RectOf(ad).Expanded(-2);
        Ads::AddSettingsBanOnAds();
        for (const Ui::VisibleItem& item : Ui::ListVisible())
        {
            const bool isButton = item.isControl && item.rect.height < Screen::Size().y / 2;
            if (isButton && item.rect.Overlaps(area))
                EXPECT_FALSE(Ui::FindTapPoint(item)) << item.name << " is under " << ad;
        }
        Ads::RemoveSettingsBanOnAds();
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, AdPlacementTest, testing::Values(PixelSize{540, 960}, PixelSize{768, 1024}));

TEST_P(AdPlacementTest, NoBannerCoversAButtonOnTheWayThroughALevel)
{
    Options().launch.size = GetParam();
    LaunchWithAds(R"({"EndGameBeforeResultsInterstitialProbability": 1})", 15);
    ExpectNoButtonUnder("FooterAd");
    PlayUntil([] { return Hub().TimerIsRunning(); }, "a level");
    ExpectNoButtonUnder("FooterAd");

    Lose();
    ExpectNoButtonUnder("MrecAd");
    Tap("ReviveVideo");
    Tap("MessageConfirm");
    Tap("FinishAd");
    RunUntil([] { return Hub().TimerIsRunning(); }, "the revive");
    ExpectGameIsFree();

    PlayUntil([this] { return Shows("InterstitialAd"); }, "the interstitial");
    Tap("CloseAd");
    ExpectGameIsFree();
    ExpectNoButtonUnder("MrecAd");
}

TEST_F(AdsTest, PacingHoldsInterstitialsBack)
{
    LaunchWithAds(R"({"InterstitialEvents": {"third": 3, "both": 1}, "InterstitialProbabilities": {"both": 0}})");
    InterstitialAd& interstitial = *Module().Interstitial();
    int closes = 0;
    const std::function<void()> onClose = [&] { ++closes; };

    const AdVisibilityBan ban("A test");
    AdVisibilityBanManager::AddBan(ZQAdType::Interstitial, ban);
    EXPECT_FALSE(interstitial.Show(1.0f, onClose));
    AdVisibilityBanManager::RemoveAllBans(ZQAdType::Interstitial);
    EXPECT_FALSE(interstitial.Show(InterstitialShowEvent::BackToMainMenu, onClose));
    for (const char* event : {"both", "unknown", "third", "third"})
        EXPECT_FALSE(interstitial.Show(event, onClose)) << event;
    EXPECT_EQ(closes, 6);

    EXPECT_TRUE(interstitial.Show("third", onClose));
    Tap("CloseAd");
    RunSeconds(5);
    EXPECT_FALSE(interstitial.Show(1.0f, onClose));
    EXPECT_EQ(Module().Stats().GetTotalDesiredImpressionsOfAdType(ZQAdType::Interstitial), 1);
    RunSeconds(5);
    EXPECT_TRUE(interstitial.Show(1.0f, onClose));
    EXPECT_EQ(closes, 8);
}

TEST_F(AdsTest, PacingWaitsForEnoughLaunches)
{
    LaunchWithAds(R"({"MinAppLaunchesSinceInstall": 2})");
    EXPECT_FALSE(Module().Interstitial()->Show(1.0f, [] {}));
}

TEST_F(AdsTest, FastAdsEndEveryRequestOnceHoweverTheyFail)
{
    SetDevice("ads_no_fill", "true");
    LaunchWithAds(R"({"MinSecondsBetweenInterstitials": 0, "Timers": {"InterstitialTryAgain": 0, "RewardedTryAgain": 0}})");
    SetDevice("ads_no_fill", "false");
    std::string outcome;
    const auto requestVideo = [&] {
        RewardedVideoManager::ShowRewardedVideo({.onRewardUser = [&] { outcome += "paid "; }, .onAdCancelled = [&] { outcome += "cancelled "; }});
    };

    const std::pair<const char*, const char*> faults[] = {
        {"online", "false"}, {"ads_no_fill", "true"}, {"ads_load_seconds", "10.5"}, {"ads_display_fails", "true"}, {"ads_never_shown", "true"},
    };
    for (const auto& [key, value] : faults)
    {
        SCOPED_TRACE(key);
        SetDevice(key, value);
        const bool isOnItsWay = Module().Interstitial()->Show(1.0f, [&] { outcome += "closed "; });
        EXPECT_EQ(isOnItsWay, outcome.empty());
        RunSeconds(11);
        ExpectGameIsFree();
        requestVideo();
        RunSeconds(11);
        ExpectGameIsFree();
        EXPECT_EQ(std::exchange(outcome, ""), "closed cancelled ");
        SetDevice(key, "null");
    }

    // With no try-again time, the failed first load has not been repeated.
    EXPECT_FALSE(RewardedVideoManager::IsRewardedAvailable());
    requestVideo();
    Until("MainlibLoadingScreen");
    Tap("FinishAd");
    ExpectGameIsFree();
    EXPECT_EQ(outcome, "paid ");
    EXPECT_TRUE(std::ranges::any_of(SentEvents("ad_revenue"), [](const Json& event) {
        return event["type"] == "rewarded_video" && event["adunitid"] == "admob-rewarded";
    }));
}

TEST_F(AdsTest, ThePurchaseEditionRationsVideosAcrossLaunches)
{
    const auto launchWithRation = [this] {
        LaunchWithAds();
        dynamic_cast<ReviveRewardedVideoConfig&>(*GameConfiguration::Get().rewardedVideoConfig).amountPerPeriod = 1;
    };
    EarlierLaunch([&] {
        launchWithRation();
        for (const char* button : {"CloseAd", "FinishAd"})
        {
            EXPECT_TRUE(RewardedVideoManager::IsRewardedVideoAllowedByRules());
            RewardedVideoManager::ShowRewardedVideo({});
            Tap(button);
            RunSeconds(1);
        }
    });

    launchWithRation();
    EXPECT_FALSE(RewardedVideoManager::IsRewardedVideoAllowedByRules());
    EXPECT_EQ(Module().Stats().GetSuccessShowRatioOfAllAds(), 1);
    EXPECT_GE(Module().Stats().CumulativeLtv(), 30'000);
    AppTime::Get()->MoveByHour(2);
    RunFrames(2);
    EXPECT_TRUE(RewardedVideoManager::IsRewardedVideoAllowedByRules());
}

TEST_F(AdsTest, TheAdEditionCancelsQuietlyWhenAskedTo)
{
    Options().launch.config = GameConfig::Ad;
    LaunchWithAds(R"({"AdUnits": {"Rewarded": ""}})");
    std::string steps;
    RewardedVideoManager::ShowRewardedVideo({
        .onAdCancelled = [&] { steps += "cancelled "; },
        .onPreShowRewarded = [&] { steps += "before "; },
        .onNotAvailable = [&] { steps += "unavailable"; },
        .shouldShowMessage = false,
    });
    EXPECT_EQ(steps, "before cancelled unavailable");
    ExpectGameIsFree();
}

}

}
