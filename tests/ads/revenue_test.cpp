/*
 * Checks how ad revenue is summed, kept and sent on, and how the ad statistics survive a
 * migration. Amounts go in as micros, a millionth of the currency unit each, and come out as
 * backend events or as purchases in a fake Facebook manager. Sums that have not been sent are
 * stored, so several tests change the config or make a new object halfway and check that the count
 * goes on from there.
 */
#include "ads/ads_test.h"
#include "ads/revenue/interstitial_based_paid_events_aggregator.h"
#include "ads/revenue/paid_events_aggregator_controller.h"
#include "analytics/providers/facebook_manager.h"
#include "app_core/backend/remote_config.h"
#include "foundation/cache/data_cache.h"
#include "support/game_backend_test.h"

namespace Tumbletile
{

namespace
{

class FakeFacebook final : public IFacebookManager
{
public:
    bool IsReady() const override { return true; }
    void Initialize() override {}
    Task<> LogAppEventAsync(std::string, Device::EventParameters, std::optional<float>) override { return {}; }

    Task<> LogPurchaseAsync(Decimal amount, std::string, Device::EventParameters) override
    {
        // Amounts are joined in order, so one string shows how many purchases were logged and how
        // large each was.
        purchases += amount.ToString() + " ";
        return {};
    }

    std::string purchases;
};

class AdRevenueTest : public BackendTest
{
protected:
    void Start(std::string_view remoteConfig)
    {
        StartBackend(remoteConfig);
        controller = std::make_shared<PaidEventsAggregatorController>(SceneObject::Create("Ads"),
                                                                      RemoteConfig::Instance(), facebook);
        controller->FollowRemoteConfig();
    }

    // Declared before the controller that uses it, so it is destroyed after it.
    FakeFacebook facebook;
    std::shared_ptr<PaidEventsAggregatorController> controller;
};

TEST_F(AdRevenueTest, SumsAreSentAtTheThresholdAndAtQuit)
{
    Start("{}");
    controller->AggregateEvent(40'000, "banner", "com.some.Network");
    controller->AggregateEvent(30'000, "banner", "Other");
    EXPECT_TRUE(DataCache::HasData("ad_revenue_agg"));
    // The 70,000 micros so far wait in the cache. These 30,000 make 100,000, which is sent and
    // cleared.
    controller->AggregateEvent(30'000, "interstitial", "com.some.Network");
    EXPECT_FALSE(DataCache::HasData("ad_revenue_agg"));
    controller->AggregateEvent(5, "banner", "Other");
    World::Quit();

    const auto sent = SentEvents("ad_revenue_agg");
    ASSERT_EQ(sent.size(), 2u);
    // Sums are kept by ad type and by the last part of the network's name: 40,000 and 30,000 make
    // 70,000 for Network.
    EXPECT_EQ(
        sent[0],
        Json::Parse(
            R"({"valuemicros": 100000, "banner": 70000, "interstitial": 30000, "Network": 70000, "Other": 30000})"));
    EXPECT_EQ(sent[1]["valuemicros"], 5);
}

TEST_F(AdRevenueTest, AnOptionalAggregatorComesBackWithWhatItHad)
{
    Start(R"({"ad_revenue_params": {"FbAggregatorType": 1}})");
    controller->AggregateEvent(399'999, "banner", "A");
    Fetch(R"({"ad_revenue_params": {"FbAggregatorType": 0}})");
    // With the type at 0 this is not added to the stored 399,999. One more micro after the type
    // comes back makes 400,000, logged as 0.400000.
    controller->AggregateEvent(900'000, "banner", "A");
    Fetch(R"({"ad_revenue_params": {"FbAggregatorType": "Threshold"}})");
    EXPECT_EQ(facebook.purchases, "");
    controller->AggregateEvent(1, "banner", "A");
    EXPECT_EQ(facebook.purchases, "0.400000 ");
}

TEST_F(AdRevenueTest, AnOptionalTypeOfNoKindRunsNoneAndTheRestOfItsValueHolds)
{
    Start(R"({"ad_revenue_params": {"FbAggregatorType": 1}})");
    controller->AggregateEvent(399'999, "banner", "A");
    EXPECT_EQ(SentEvents("ad_revenue_agg").size(), 1u);
    Fetch(R"({"ad_revenue_params": {"FbAggregatorType": 3, "FirebaseThreshold": 0.05}})");
    // The first sum went out at 399,999, so these 60,000 count from nothing and pass the new
    // threshold of 0.05, or 50,000 micros. A Facebook sum still running would have reached 459,999
    // and logged a purchase.
    controller->AggregateEvent(60'000, "banner", "A");
    EXPECT_EQ(facebook.purchases, "");
    EXPECT_EQ(SentEvents("ad_revenue_agg").size(), 2u);
}

TEST_F(AdRevenueTest, AWindowThatNeedsNoInterstitialsFiresOnItsRevenueAlone)
{
    Start(R"({"ad_revenue_params": {"FbAggregatorType": 2, "Inter25TriggerCount": 0, "FbAggregatorThreshold": 0.5}})");
    controller->AggregateEvent(400'000, "banner", "A");
    EXPECT_EQ(facebook.purchases, "");
    controller->AggregateEvent(200'000, "banner", "A");
    EXPECT_EQ(facebook.purchases, "0.600000 ");
}

TEST_F(AdRevenueTest, TheWindowNeedsEnoughRecentInterstitialsAndEnoughRevenue)
{
    const auto pay = [this](std::int64_t micros, const char* type) {
        // A new aggregator each time: all that it knows comes from the file.
        InterstitialBasedPaidEventsAggregator aggregator(facebook);
        aggregator.UpdateConfiguration({.fbAggregatorThreshold = Decimal(25, 1), .inter25TriggerCount = 2});
        aggregator.AggregateEvent(micros, type, "A");
    };
    pay(9'000'000, "interstitial");
    Skip(24 * 3600 + 1);
    pay(1'000'000, "interstitial");
    Skip(24 * 3600);
    pay(1'400'000, "interstitial");
    // The 9,000,000 dropped out one second past 24 hours, while the 1,000,000 still counts at
    // exactly 24 hours. Two interstitials are enough, but 2.4 is short of 2.5, so both records
    // stay in the file until the banner adds 0.1.
    EXPECT_EQ(DataFolder::Read("inter25")->size(), 4u + 2 * 17);
    pay(100'000, "banner");
    EXPECT_EQ(facebook.purchases, "2.500000 ");
    EXPECT_FALSE(DataFolder::Exists("inter25"));
}

TEST_F(AdRevenueTest, ADamagedWindowIsReportedAndDiscarded)
{
    // One record encodes to 21 bytes. The samples are an empty file, one cut a byte short, four
    // bytes alone, and one of full length whose last nine bytes are overwritten.
    const std::string sound = ImpressionWindow::Encode({{5, DateTime::Now(), true}});
    int reports = 0;
    for (const std::string& damaged :
         {std::string(), sound.substr(0, 20), std::string(4, '\xFF'), sound.substr(0, 12) + std::string(9, '\x7F')})
    {
        DataFolder::Write("inter25", damaged);
        const int before = log.Count("inter25 is damaged");
        EXPECT_EQ(InterstitialBasedPaidEventsAggregator(facebook).PrintData(), "No data");
        EXPECT_FALSE(DataFolder::Exists("inter25"));
        reports += log.Count("inter25 is damaged") > before;
    }
    EXPECT_EQ(reports, 4);
}

TEST_F(AdRevenueTest, OldStatisticsAreStoredWhenMigratedAndUnreadableOnesStartEmpty)
{
    DataFolder::Write(AdsStats::DesiredImpressionsPath, R"({"keys": [0, 1], "values": [3, 1]})");
    DataFolder::Write(AdsStats::ImpressionsPath, R"({"keys": [0, 1], "values": [3]})");
    DataCache::SaveString(AdsStats::ImpressionsPrefs, "no record");
    // The impressions file has two keys but one value, so it is unreadable and counts as 0. The
    // desired counts, 3 and 1, are stored, and both files go.
    EXPECT_EQ(AdsStats(false).GetImpressionsOfAllAds(), 0);
    EXPECT_FALSE(DataFolder::Exists(AdsStats::DesiredImpressionsPath) || DataFolder::Exists(AdsStats::ImpressionsPath));

    AdsStats stats(false);
    for (const ZQAdType shown : {ZQAdType::Interstitial, ZQAdType::Interstitial, ZQAdType::RewardedVideo})
        stats.RegisterImpressionOfAdType(shown);
    // Three impressions against the four migrated desired ones give 0.75.
    EXPECT_EQ(stats.GetSuccessShowRatioOfAllAds(), 0.75f);
    EXPECT_EQ(DataCache::LoadString(AdsStats::ImpressionsPrefs),
              R"({"Interstitial":2,"MediumRect":0,"RewardedVideo":1})");

    stats.ResetShowRatioOfAdType(ZQAdType::Interstitial);
    EXPECT_EQ(AdsStats(false).GetSuccessShowRatioOfAdType(ZQAdType::Interstitial), 0);
    // Without the interstitials one impression is left for one desired.
    EXPECT_EQ(AdsStats(false).GetSuccessShowRatioOfAllAds(), 1);
}

}

}
