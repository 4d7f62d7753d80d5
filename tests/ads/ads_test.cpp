#include "ads/ads_test.h"
#include "analytics/custom_events/custom_event_lib.h"

#include "ads/helper/rewarded_video_manager.h"
#include "ads/mediation/mediation.h"
#include "ads/overlays/ads_ui.h"
#include "ads/overlays/blocker_activator.h"
#include "ads/units/preloaded_ad_unit.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/events/event_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "support/log_recorder.h"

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

TEST_F(AdsTest, PacingHoldsInterstitialsBack)
{
    LaunchWithAds(R"({"InterstitialEvents": {"third": 3, "both": 1}, "InterstitialProbabilities": {"both": 0}})");
    InterstitialAd& interstitial = *Module().Interstitial();
    int closes = 0;
    const std::function<void()> onClose = [&] { ++closes; };

    const AdVisibilityBan ban("A test");
    AdVisibilityBanManager::AddBan(ZQAdType::Interstitial, ban);
    EXPECT_FALSE(interstitial.Show(1.0f, onClose));
    Log::SetFilter(LogLevel::Info);
    const LogRecorder log;
    AdVisibilityBanManager::LogBanReasonsForType(ZQAdType::Interstitial);
    EXPECT_EQ(log.Count("Not showing ad because : A test"), 1);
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

TEST_F(AdsTest, AnInterstitialWithoutAUnitClosesAtOnce)
{
    LaunchWithAds();
    InterstitialAd& interstitial = *Module().Interstitial();
    interstitial.Initialize(nullptr, *CustomEventLib::Instance(), *Module().Config(), false, *Module().Overlays());
    std::vector<bool> closes;
    EXPECT_FALSE(interstitial.Show(
        1.0f, InterstitialAd::CallbackActions{.onAdClosed = [&](bool isFast) { closes.push_back(isFast); }}));
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(interstitial.AdUnitId(), "");
    ExpectGameIsFree();
}

TEST_F(AdsTest, AClosedFullScreenAdResetsTheAudioOnlyWhenTheAppAsksForIt)
{
    LaunchWithAds();
    InterstitialAd& interstitial = *Module().Interstitial();
    int resets = 0;
    EventManager::Instance().OnAudioSettingsReset.Add([&] { ++resets; });
    for (const bool asks : {false, true})
    {
        AppDeclinationManager::Current()->resetAudioSettingsAfterFullScreenAds = asks;
        RunUntil([&] { return interstitial.Show(1.0f, [] {}); }, "an interstitial");
        Tap("CloseAd");
        Gone("InterstitialAd");
        EXPECT_EQ(resets, asks ? 1 : 0);
    }
}

TEST_F(AdsTest, BannersGoWhereTheyAreAskedTo)
{
    LaunchWithAds();
    Module().Footer()->ShowOnTop();
    RunFrames(2);
    EXPECT_GT(RectOf("FooterAd").y, 850);

    Module().Mrec()->Show(Vector2{10.5f, 701.5f}, false);
    RunFrames(2);
    EXPECT_NEAR(RectOf("MrecAd").Min().x, 10, 0.1);
    EXPECT_NEAR(RectOf("MrecAd").Max().y, 702, 0.1);

    const Ui::Node placeholder = Ui::Node::Canvas("Holder").Child("Placeholder").Size(10, 10).At(Ui::Anchor::Center);
    RunFrames();
    Module().Mrec()->Show(placeholder.Transform(), true);
    RunFrames(2);
    EXPECT_NEAR(RectOf("MrecAd").Center().x, 270, 1);
    EXPECT_NEAR(RectOf("MrecAd").Center().y, 480, 1);
}

TEST_F(AdsTest, TheBlockerCanBeMadeVisibleAndTurnsGreenWhenItTakesTaps)
{
    LaunchWithAds();
    const auto blocker = Module().Overlays()->Blocker();
    blocker->ToggleVisibility();
    blocker->Show({});
    for (const std::uint32_t tint : {0xFF0000, 0x00FF00})
    {
        RunSeconds(1.6);
        EXPECT_EQ(blocker->Owner()->GetInChildren<Ui::Image>()->GetColor(), Color::Hex(tint, 0.5f));
    }
}

TEST_F(AdsTest, TheBlockerTakesTapsOnceTheAdHasAppearedOrAfterThreeSeconds)
{
    LaunchWithAds();
    const auto blocker = Module().Overlays()->Blocker();
    const auto crashLog = [] {
        std::string texts;
        for (const Json& entry : Device::Journal::Read("crash_reports"))
            if (entry["kind"].AsString() == "log")
                texts += entry["text"].AsString() + "\n";
        return texts;
    };
    int taps = 0;
    const auto tapAfter = [&](double seconds) {
        RunSeconds(seconds);
        TapAt(Screen::Size() / 2);
        RunFrames(2);
        return taps;
    };

    blocker->Show([&] { ++taps; });
    EXPECT_EQ(tapAfter(0.8), 0);
    EXPECT_EQ(tapAfter(2.4), 1);
    EXPECT_THAT(crashLog(), testing::HasSubstr("interstitial not shown"));

    blocker->Show([&] { ++taps; });
    RunSeconds(0.8);
    EventManager::Instance().EmitShowInterstitial();
    EXPECT_EQ(tapAfter(0), 2);
    EXPECT_THAT(crashLog(), testing::HasSubstr("Blocker used, tap at 0.8"));
    EXPECT_THAT(crashLog(), testing::HasSubstr("interstitial shown"));
}

TEST_F(AdsTest, PacingWaitsForEnoughLaunches)
{
    LaunchWithAds(R"({"MinAppLaunchesSinceInstall": 2})");
    EXPECT_FALSE(Module().Interstitial()->Show(1.0f, [] {}));
}

TEST_F(AdsTest, FastAdsEndEveryRequestOnceHoweverTheyFail)
{
    SetDevice("test_device", "true");
    SetDevice("ads_no_fill", "true");
    LaunchWithAds(
        R"({"MinSecondsBetweenInterstitials": 0, "Timers": {"InterstitialTryAgain": 0, "RewardedTryAgain": 0}})");
    SetDevice("ads_no_fill", "false");
    std::string outcome;
    const auto requestVideo = [&] {
        RewardedVideoManager::ShowRewardedVideo(
            {.onRewardUser = [&] { outcome += "paid "; }, .onAdCancelled = [&] { outcome += "cancelled "; }});
    };

    const std::pair<const char*, const char*> faults[] = {
        {"online", "false"},           {"ads_no_fill", "true"},     {"ads_load_seconds", "10.5"},
        {"ads_display_fails", "true"}, {"ads_never_shown", "true"},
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
    const auto& unit = dynamic_cast<PreloadedAdUnit&>(*Module().Mediation()->RewardedVideo());
    EXPECT_NE(unit.FastAdUnitId().find("fast"), std::string::npos);
    EXPECT_TRUE(unit.LastFastAdAdapterName().ends_with("Adapter"));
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

TEST_F(AdsTest, APeriodOfNoMinutesRationsNoVideos)
{
    LaunchWithAds("{}", LevelWithAllAds, R"(, "DEZ_revive_rewarded_video":
        {"Enabled": true, "StartingLevel": 8, "AmountPerPeriod": 1, "PeriodDurationInMinutes": 0})");
    // More than the default ration of five.
    for (int video = 0; video < 6; ++video)
    {
        ASSERT_TRUE(RewardedVideoManager::IsRewardedVideoAllowedByRules()) << video;
        RewardedVideoManager::ShowRewardedVideo({});
        Tap("FinishAd");
        RunSeconds(1);
    }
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
