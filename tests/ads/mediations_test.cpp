#include "ads/ads_test.h"
#include "ads/config/inventory_ads_extension.h"
#include "ads/helper/interstitial_mediator.h"
#include "ads/helper/rewarded_video_manager.h"
#include "ads/mediation/mediation.h"
#include "app_core/events/event_manager.h"
#include "device/settings.h"
#include "engine/render/screen.h"
#include "platform/consent/consent_manager.h"
#include "runtime/strings.h"

namespace Tumbletile
{

namespace
{

/// Runs each test under both mediations.
class MediationTest : public AdsTest, public testing::WithParamInterface<const char*>
{
protected:
    void Launch()
    {
        LaunchWithAds(Format(R"({{"MediationType": "{0}", "MinSecondsBetweenInterstitials": 0,
                                 "EndGameBeforeResultsInterstitialProbability": 1}})",
                             GetParam()));
    }

    /// As the results screen asks for it.
    void RequestInterstitial()
    {
        InterstitialMediator::ShowInterstitial(
            [this] {
                outcome += "closed ";
                Audio::SetMasterVolume(1);
            },
            InterstitialShowEvent::EndGameBeforeResults);
    }

    void RequestVideo()
    {
        RewardedVideoManager::ShowRewardedVideo(
            {.onRewardUser = [this] { outcome += "paid "; }, .onAdCancelled = [this] { outcome += "cancelled "; }});
    }

    /// The request has ended just once, like this.
    void ExpectOutcome(const std::string& expected)
    {
        RunUntil([this] { return !outcome.empty(); }, "the end of the request");
        RunSeconds(1);
        EXPECT_EQ(std::exchange(outcome, ""), expected + " ");
        ExpectGameIsFree();
    }

    std::string outcome;
};

INSTANTIATE_TEST_SUITE_P(Both, MediationTest, testing::Values("Admob", "Max"),
                         [](const auto& test) { return test.param; });

TEST_P(MediationTest, BannersObeyBansAndNeverShowTogether)
{
    Launch();
    EXPECT_EQ(EnumName(Module().MediationType()), GetParam());
    EXPECT_TRUE(Shows("FooterAd"));

    const AdVisibilityBan first("A screen");
    const AdVisibilityBan second("A screen");
    Ads::AddVisibilityBanOnAds(first);
    Ads::AddVisibilityBanOnAds(first);
    Ads::AddVisibilityBanOnAds(second);
    EXPECT_FALSE(Module().Mrec()->Show(270, 500, true));
    Ads::RemoveVisibilityBanOnAds(first);
    RunFrames(2);
    EXPECT_FALSE(Shows("FooterAd") || Shows("MrecAd"));

    Ads::RemoveVisibilityBanOnAds(second);
    RunFrames(2);
    EXPECT_FALSE(Shows("FooterAd"));
    EXPECT_NEAR(RectOf("MrecAd").Center().x, 270, 1);
    EXPECT_NEAR(RectOf("MrecAd").Center().y, 500, 1);
    EXPECT_NEAR(RectOf("MrecAd").width, Module().Mrec()->SizeInPixels().x, 0.1);
    EXPECT_NEAR(Module().Mrec()->SizeInDp().y, 250, 0.1);

    Module().Mrec()->Hide();
    Until("FooterAd");
    // A rectangle that its screen has hidden stays away when a ban on it ends.
    Ads::AddVisibilityBanOnAds(first);
    Ads::RemoveVisibilityBanOnAds(first);
    RunFrames(2);
    EXPECT_FALSE(Shows("MrecAd"));
    EXPECT_TRUE(Shows("FooterAd"));
    SetFocus(false);
    EXPECT_FALSE(Module().IsFooterVisible());
    SetFocus(true);
    Until("FooterAd");

    const auto paid = SentEvents("ad_revenue").size();
    RunUntil([&] { return SentEvents("ad_revenue").size() > paid; }, "the footer's refresh", 35);
}

TEST_P(MediationTest, AnInterstitialSilencesTheGameAndPaysOnceWheneverItReportsRevenue)
{
    Launch();
    std::vector<std::int64_t> paid;
    EventManager::Instance().OnAdPaidEvent.Add(
        [&](ZQAdType type, std::int64_t micros, const std::string&, const std::string&) {
            if (type == ZQAdType::Interstitial)
                paid.push_back(micros);
        });

    RequestInterstitial();
    Until("InterstitialAd");
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(Module().IsFooterVisible());
    RunSeconds(8);
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(paid, std::vector<std::int64_t>{8000});

    for (const char* moment : {"before_load", "after_load"})
    {
        paid.clear();
        SetDevice("ads_paid", moment);
        Tap("CloseAd");
        ExpectOutcome("closed");
        EXPECT_EQ(paid.size(), 1u) << moment;
        RequestInterstitial();
    }
    RunSeconds(1);
    EXPECT_EQ(Module().Stats().GetTotalImpressionsOfAdType(ZQAdType::Interstitial), 3);
    const auto impressions = SentEvents("ad_impression");
    EXPECT_EQ(impressions.empty(), Module().MediationType() == AdsMediationType::Admob);
    for (const Json& impression : impressions)
        EXPECT_GT(impression["value"].AsDouble(), 0) << impression.ToString();
}

TEST_P(MediationTest, AVideoPaysOnlyWhenItsRewardCameBeforeTheClose)
{
    Launch();
    struct Case
    {
        const char* fault;
        const char* button;
        const char* outcome;
    };
    for (const Case& each :
         {Case{"none", "FinishAd", "paid"}, Case{"none", "CloseAd", "cancelled"},
          Case{"ads_close_without_reward", "FinishAd", "cancelled"},
          Case{"ads_reward_after_close", "FinishAd", "cancelled"}, Case{"none", "CloseAd", "cancelled"},
          Case{"ads_callback_after_destroy", "FinishAd", "paid"}})
    {
        SCOPED_TRACE(each.fault);
        SetDevice(each.fault, "true");
        RequestVideo();
        Tap(each.button);
        ExpectOutcome(each.outcome);
        SetDevice(each.fault, "false");
    }
}

TEST_P(MediationTest, AnAdThatNeverAppearsLeavesTheGameFree)
{
    Launch();
    for (const char* fault : {"ads_display_fails", "ads_never_shown"})
    {
        SCOPED_TRACE(fault);
        SetDevice(fault, "true");
        RequestInterstitial();
        ExpectOutcome("closed");
        RequestVideo();
        ExpectOutcome("cancelled");
        SetDevice(fault, "false");
    }

    // A failure to display is the end of the request, long before an ad that never appears counts as closed.
    SetDevice("ads_display_fails", "true");
    RequestInterstitial();
    RunSeconds(1);
    EXPECT_EQ(std::exchange(outcome, ""), "closed ");
    RequestVideo();
    RunSeconds(1);
    EXPECT_EQ(std::exchange(outcome, ""), "cancelled ");
    ExpectGameIsFree();
    SetDevice("ads_display_fails", "false");

    SetDevice("ads_never_shown", "true");
    RequestInterstitial();
    RunSeconds(1.5);
    TapAt(Screen::Size() / 2);
    RunSeconds(1.6);
    EXPECT_EQ(outcome, "");
    TapAt(Screen::Size() / 2);
    RunFrames(3);
    EXPECT_EQ(outcome, "closed ");
    RunSeconds(5);
    ExpectOutcome("closed");
}

TEST_P(MediationTest, RemovingAdsLeavesOnlyTheVideos)
{
    SetDevice("ads_callback_after_destroy", "true");
    Launch();
    const auto videos = Module().Mediation()->RewardedVideo();
    int reinitializations = 0;
    Module().OnAdsReinitialized.Add([&] { ++reinitializations; });
    Module().Mrec()->ShowOnBottom();

    MainLib::Inventory::Instance()->AddCoins(5);
    MainLib::Inventory::Instance()->AddItem(InventoryAdsExtension::NoAdsItemId, 1);
    Module().ChangeOrientation();
    RunSeconds(1);
    EXPECT_EQ(reinitializations, 2);
    EXPECT_FALSE(Shows("FooterAd") || Shows("MrecAd"));
    EXPECT_FALSE(Module().Mrec()->Show());
    EXPECT_EQ(Module().Mediation()->RewardedVideo(), videos);
    RequestInterstitial();
    EXPECT_EQ(outcome, "closed ");
    ExpectOutcome("closed");

    MainLib::Inventory::Instance()->RemoveItem(InventoryAdsExtension::NoAdsItemId, 1);
    Until("FooterAd");
}

TEST_P(MediationTest, ABanThatComesDuringAReinitializationIsObeyed)
{
    Launch();
    // As on the results screen at which a kind of ad starts, with a dialog over it.
    MainLib::Inventory::Instance()->AddItem(InventoryAdsExtension::NoInterstitialsItemId, 1);
    Module().Mrec()->ShowOnBottom();
    const AdVisibilityBan dialog("A dialog");
    Ads::AddVisibilityBanOnAds(dialog);
    RunSeconds(1);
    EXPECT_FALSE(Shows("FooterAd") || Shows("MrecAd"));

    Ads::RemoveVisibilityBanOnAds(dialog);
    Until("MrecAd");
}

TEST_P(MediationTest, TheBackKeyLeavesAFullScreenAd)
{
    Launch();
    RequestInterstitial();
    Until("InterstitialAd");
    PressKey(Key::Escape);
    ExpectOutcome("closed");

    for (const auto& [moment, expected] : {std::pair("RewardedAd", "cancelled"), std::pair("FinishAd", "paid")})
    {
        RequestVideo();
        Until(moment);
        PressKey(Key::Escape);
        ExpectOutcome(expected);
    }
}

TEST_P(MediationTest, TestModeOutlastsTheLaunchAndOpensTheInspector)
{
    EarlierLaunch([&] {
        Launch();
        Module().Mediation()->OpenAdDebugger();
        Until(Module().MediationType() == AdsMediationType::Admob ? "AlertPositive" : "AdInspector");
        Module().Mediation()->SetIsTestModeEnabled(true);
    });

    Launch();
    IMediation& mediation = *Module().Mediation();
    EXPECT_TRUE(Module().MediationVersionString().ends_with(" v1.0.0"));
    EXPECT_NE(Module().MediationExtraVersionString(), "");
    mediation.OpenAdDebugger();
    Tap("CloseAdInspector");

    mediation.SetIsTestModeEnabled(false);
    EXPECT_FALSE(mediation.IsTestModeEnabled());
    mediation.Cleanup();
    Gone("FooterAd");
    EXPECT_FALSE(Module().Rewarded()->IsAvailable());
}

TEST_F(AdsTest, AFailedBidLetsTheAdsLoadAllTheSame)
{
    SetDevice("ads_bid_fails", "true");
    LaunchWithAds(R"({"MediationType": "Max"})");
    Until("FooterAd");
    RunUntil([] { return Ads::Instance()->Rewarded()->IsAvailable(); }, "a video");

    std::vector<std::string> attached;
    for (const Json& call : Device::Journal::Read("ads"))
    {
        if (call["call"].AsString() == "SetLocalExtraParameter")
            attached.push_back(call["args"].At(1).AsString());
    }
    EXPECT_FALSE(attached.empty());
    EXPECT_TRUE(std::ranges::all_of(attached, [](const std::string& key) { return key == "amazon_ad_error"; }));
}

TEST_F(AdsTest, MaxIsToldThePlayersConsentAndNotToSellWithoutIt)
{
    LaunchWithAds(R"({"MediationType": "Max"})");
    const auto lastArgument = [](std::string_view call) {
        std::optional<bool> argument;
        for (const Json& entry : Device::Journal::Read("ads"))
        {
            if (entry["call"].AsString() == call)
                argument = entry["args"].At(0).AsBool();
        }
        return argument;
    };
    for (const bool given : {true, false})
    {
        if (given)
            ConsentManager::Instance().Ads().GiveConsent();
        else
            ConsentManager::Instance().Ads().WithdrawConsent();
        Module().Mediation()->UpdateConsent();
        EXPECT_EQ(lastArgument("SetHasUserConsent"), given);
        EXPECT_EQ(lastArgument("SetDoNotSell"), !given);
    }
}

TEST_F(AdsTest, AdmobHearsTheConsentOnlyOfPlayersOutsideEurope)
{
    LaunchWithAds(R"({"MediationType": "Admob"})");
    const auto consentCalls = [] {
        std::vector<Json> calls;
        for (const Json& entry : Device::Journal::Read("ads"))
        {
            if (entry["call"].AsString() == "updateConsent")
                calls.push_back(entry["args"]);
        }
        return calls;
    };
    const auto amazon = std::ranges::count_if(Device::Journal::Read("ads"), [](const Json& entry) {
        return entry["call"].AsString() == "InitializeAmazonAPS";
    });
    EXPECT_EQ(amazon, 1) << "the Amazon settings go to the plug-in even when they are empty";

    const struct
    {
        const char* country;
        bool told;
        bool optIn;
    } cases[] = {{"GB", false, false}, {"DE", false, false}, {"BR", true, true}, {"US", true, false}};
    for (const auto& test : cases)
    {
        for (const bool given : {true, false})
        {
            Device::Settings::Set("country", test.country);
            if (given)
                ConsentManager::Instance().Ads().GiveConsent();
            else
                ConsentManager::Instance().Ads().WithdrawConsent();
            const std::size_t before = consentCalls().size();
            Module().Mediation()->UpdateConsent();
            const std::vector<Json> calls = consentCalls();
            ASSERT_EQ(calls.size(), before + (test.told ? 1 : 0)) << test.country;
            if (test.told)
            {
                EXPECT_EQ(calls.back().At(0).AsBool(), test.optIn) << test.country;
                EXPECT_EQ(calls.back().At(1).AsBool(), given) << test.country;
            }
        }
    }
}

TEST_P(MediationTest, CrashReportsNameTheMediationAndTheLastNetworkOfEachKind)
{
    Launch();
    RunUntil([] { return Ads::Instance()->Rewarded()->IsAvailable(); }, "a video");
    const std::string category = Strings::ToLower(GetParam());
    EXPECT_EQ(CrashReports("key", "mediation_cat"), std::vector{category});
    EXPECT_TRUE(std::ranges::any_of(Device::Journal::Read("analytics_properties"), [&](const Json& property) {
        return property["name"].AsString() == "mediation_cat" && property["value"].AsString() == category;
    }));

    for (const char* key : {"ml-last-footer", "ml-last-mrec", "ml-last-interstitial", "ml-last-rewarded"})
    {
        const auto networks = CrashReports("key", key);
        ASSERT_FALSE(networks.empty()) << key;
        EXPECT_TRUE(networks.back().starts_with("House")) << networks.back();
        EXPECT_EQ(networks.back().find('.'), std::string::npos) << networks.back();
    }
}

TEST_P(MediationTest, TheGameGoesOnWhenTheSourceNeverStarts)
{
    SetDevice("ads_never_ready", "true");
    OpenData();
    DataFolder::Write("remote_config.json", Format(R"({{"AdsConfig": {{"MediationType": "{0}"}}}})", GetParam()));
    LaunchAtHome(LevelWithAllAds);
    RequestInterstitial();
    ExpectOutcome("closed");
    RequestVideo();
    Tap("OK");
    ExpectOutcome("cancelled");
}

}

}
