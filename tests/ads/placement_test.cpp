/*
 * Walks through the game's screens with ads on and checks that no button lies under a banner. The
 * fixture sets the screen size before the launch, so each test runs once for each of the two
 * sizes. A test taps its way to a screen, and the shared look then hides the banners, asks which
 * buttons could be tapped, and lets the banners back. A road of taps starts where the step before
 * it left the player.
 */
#include "ads/ads_test.h"
#include "engine/render/screen.h"

#include <source_location>

namespace Tumbletile
{

namespace
{

constexpr const char* AlwaysAnInterstitial = R"({"EndGameBeforeResultsInterstitialProbability": 1})";

class AdPlacementTest : public AdsTest, public testing::WithParamInterface<PixelSize>
{
protected:
    AdPlacementTest() { Options().launch.size = GetParam(); }

    void OpenALevel()
    {
        PlayUntil([] { return Hub().TimerIsRunning(); }, "a level");
    }

    /// Looks under the banners for a button that the player could tap if they were not there.
    void ExpectNoButtonUnderABanner(std::source_location caller = std::source_location::current())
    {
        // The default argument is evaluated at the call, so a failure names the line that called
        // this helper.
        SCOPED_TRACE(testing::Message() << "from line " << caller.line());
        RunSeconds(3);
        if (!Shows("MrecAd") && !Shows("FooterAd"))
        {
            // Then the screen keeps them away on purpose.
            EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(ZQAdType::Banner)) << "no banner shows, and none is banned";
            return;
        }
        const Rect area = RectOf(Shows("MrecAd") ? "MrecAd" : "FooterAd").Expanded(-2);
        // An empty area would overlap nothing and hide a fault. A failure here leaves the helper
        // before the ban is added, so the banners do not stay hidden.
        ASSERT_GT(area.width, 0);
        ASSERT_GT(area.height, 0);
        Ads::AddSettingsBanOnAds();
        // With the banners hidden, what lies under them would take a tap. Elsewhere some button must, or the look
        // would find nothing under the banners whatever was there.
        int tappableElsewhere = 0;
        for (const Ui::VisibleItem& item : Ui::ListVisible())
        {
            // A control half the screen high or more does not count as a button: at a height of
            // 960 the limit is 480.
            const bool isButton = item.isControl && item.rect.height < Screen::Size().y / 2;
            if (!isButton)
                continue;
            if (item.rect.Overlaps(area))
                EXPECT_FALSE(Ui::FindTapPoint(item)) << item.name << " is under a banner";
            else if (Ui::FindTapPoint(item))
                ++tappableElsewhere;
        }
        EXPECT_GT(tappableElsewhere, 0);
        // The ban has to go before the next step, since callers wait for a banner to show again.
        Ads::RemoveSettingsBanOnAds();
    }

    /// Each road is a row of taps, after which the player goes home and finds the footer there.
    void Visit(const std::vector<std::vector<std::string>>& roads)
    {
        for (const auto& road : roads)
        {
            for (const std::string& button : road)
            {
                SCOPED_TRACE("after " + button);
                Tap(button);
                ExpectNoButtonUnderABanner();
            }
            GoHome();
            // The footer proves that the player is home, where the next road starts.
            Until("FooterAd");
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, AdPlacementTest, testing::Values(PixelSize{540, 960}, PixelSize{768, 1024}));

TEST_P(AdPlacementTest, NoBannerCoversAButtonOnTheWayThroughALevel)
{
    LaunchWithAds(AlwaysAnInterstitial, 15);
    OpenALevel();
    Until("FooterAd");
    ExpectNoButtonUnderABanner();

    Lose();
    Until("MrecAd");
    ExpectNoButtonUnderABanner();
    Tap("ReviveVideo");
    Tap("MessageConfirm");
    Tap("FinishAd");
    RunUntil([] { return Hub().TimerIsRunning(); }, "the revive");
    ExpectGameIsFree();

    // With the probability at 1 the interstitial is certain to come before the results, and MrecAd
    // shows after it is closed.
    PlayUntil([this] { return Shows("InterstitialAd"); }, "the interstitial");
    Tap("CloseAd");
    ExpectGameIsFree();
    Until("MrecAd");
    ExpectNoButtonUnderABanner();
}

TEST_P(AdPlacementTest, ThePurchaseEditionsScreensKeepClear)
{
    LaunchWithAds("{}", 30);
    SetAmount("coins", 0);
    Visit({
        {"StoreTab"},
        {"LivesTab"},
        {"CommunityButton"},
        {"LeaderboardButton"},
        {"StarChestButton"},
        {"LevelChestButton", "ChestContinue"},
        {"WeeklyBanner", "WeeklyInfo"},
    });

    Lose();
    Visit({{"ReviveCoins", "MoreOffers", "Close", "Close"}});
    // The next road begins at PauseButton, so a level must be running first.
    OpenALevel();
    Visit({{"PauseButton", "Quit", "QuitLevel"}});

    SetAmount("lives", 0);
    Visit({{"MoreLives"}});
}

TEST_P(AdPlacementTest, TheAdEditionsScreensKeepClear)
{
    Options().launch.config = GameConfig::Ad;
    LaunchWithAds("{}", 30);
    SetAmount("coins", 0);
    Visit({{"MoreCoins", "Close"}, {"PlayButton", "PauseButton", "Quit"}});

    Lose();
    Until("MrecAd");
    ExpectNoButtonUnderABanner();
}

}

}
