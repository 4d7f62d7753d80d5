/*
 * Tests the two ends that feed the analytics and the switch that decides whether they run. The
 * bridge turns the game's hub events into bus messages, adding engagement time, impression values
 * and product families on the way. The initializer reads stored values that can switch the service
 * off or choose its environment. The business layer times sessions and matches across pauses and
 * reports through a delegate, which the tests replace with one that writes text. Time passes only
 * in steps given to Clock, so the expected durations are exact.
 */
#include "analytics/skarvet/skarvet_business_layer.h"
#include "analytics/skarvet/skarvet_mainlib_event_bridge.h"
#include "analytics/skarvet/skarvet_mainlib_initializer.h"
#include "app_core/events/event_manager.h"
#include "foundation/cache/data_cache.h"
#include "foundation/mediator/mediator.h"
#include "runtime/clock.h"
#include "store/catalogue/store.h"
#include "store/market/purchase.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

/// Writes down each message of the bus as text.
class SkarvetBridgeTest : public EngineTest
{
protected:
    // All handlers append to one list, so a test checks the order between messages of different
    // types as well as their contents. Each line holds a selection of the fields, and a change in
    // an omitted one goes unnoticed here.
    SkarvetBridgeTest()
    {
        bus.Subscribe<SkarvetGeneralInterstitial>([this](const SkarvetGeneralInterstitial& message) {
            seen.push_back(Format("interstitial {0} {1} {2}", message.Type, message.Network, message.Value));
        });
        bus.Subscribe<SkarvetGeneralRewardedVideo>([this](const SkarvetGeneralRewardedVideo& message) {
            seen.push_back(Format("rewarded {0} {1} {2}", message.PlacementName, message.Network, message.Value));
        });
        bus.Subscribe<SkarvetGeneralAdRevenue>([this](const SkarvetGeneralAdRevenue& message) {
            seen.push_back(Format("revenue {0} {1} {2} {3}", message.AdType, message.MicrosValue, message.LocalCurrency,
                                  message.UserEngagementTimeMs));
        });
        bus.Subscribe<SkarvetGeneralMatchStart>([this](const SkarvetGeneralMatchStart& message) {
            seen.push_back(Format("start {0} {1}", message.GameMode, message.UserEngagementTimeMs));
        });
        bus.Subscribe<SkarvetGeneralMatchEnd>([this](const SkarvetGeneralMatchEnd& message) {
            seen.push_back(Format("end {0} {1} {2}", message.GameMode, message.Score, message.UserEngagementTimeMs));
        });
        bus.Subscribe<SkarvetGeneralInAppPurchase>([this](const SkarvetGeneralInAppPurchase& message) {
            seen.push_back(Format("purchase {0} {1} {2} {3}", message.ProductId, message.ProductFamily,
                                  message.LocalPrice, message.PurchaseValue));
        });
    }

    void Pass(int milliseconds) { Clock::Advance(TimeSpan::FromMilliseconds(milliseconds)); }

    Mediator<ISkarvetEvent> bus{true};
    EventManager hub;
    std::vector<std::string> seen;
};

// Only the assortments matter to the bridge's tests. Both lists are returned by reference and can
// be filled before the store is installed.
class FakeStore final : public IStore
{
public:
    void Purchase(const std::string&) override {}
    bool Purchase(const StoreSystem::PriceEntry&) override { return false; }
    const std::vector<StoreSystem::Assortment>& Assortments() const override { return assortments; }
    const std::vector<StoreSystem::PriceList>& PriceLists() const override { return priceLists; }
    bool HasMadeAtLeastOnePurchase() const override { return false; }

    std::vector<StoreSystem::Assortment> assortments;
    std::vector<StoreSystem::PriceList> priceLists;
};

TEST_F(SkarvetBridgeTest, CountsEngagementFromItsMakingAndValuesImpressionsInThousandths)
{
    // Time before the bridge exists must not count: the first start reports 3000 ms and not
    // 13,000.
    Pass(10'000);
    const SkarvetMainlibEventBridge bridge(bus, hub);
    Pass(3'000);
    hub.EmitGameRoundStarted("Default");
    // Each round event reports the time since the one before it, so the second start gives 2500
    // and the finish 1000.
    Pass(2'500);
    hub.EmitGameRoundStarted("Default");
    Pass(1'000);
    hub.EmitGameRoundFinished("Default", 3);
    // One paid impression gives two messages, the impression first and the revenue second. The
    // impression's value is the amount divided by 1000, so 1500 becomes 1.5, while the revenue
    // keeps 1500 and the currency. No time has passed since the round ended, hence the 0.
    hub.EmitAdPaidEvent(ZQAdType::MediumRect, 1500, "USD", "house");
    hub.EmitAdPaidEvent(ZQAdType::RewardedVideo, 2500, "EUR", "house");

    EXPECT_EQ(seen, (std::vector<std::string>{
                        "start Default 3000",
                        "start Default 2500",
                        "end Default 3 1000",
                        "interstitial native house 1.5",
                        "revenue MediumRect 1500 USD 0",
                        "rewarded default house 2.5",
                        "revenue RewardedVideo 2500 EUR 0",
                    }));
}

TEST_F(SkarvetBridgeTest, CountsEngagementInRealTimeAcrossTheHourThatTheEndOfSummerTimeRepeats)
{
    // At 03:00 the clocks go back to 02:00.
    Clock::SetTimeZone("Europe/Berlin");
    // This is 02:59:58 local time, and three seconds later the local clock shows 02:00:01. A
    // difference of local times would be -3597 seconds; in UTC it is the expected 3000 ms.
    Clock::UseVirtual(DateTime(2026, 10, 25, 0, 59, 58, DateTimeKind::Utc));
    const SkarvetMainlibEventBridge bridge(bus, hub);
    Pass(3'000);
    hub.EmitGameRoundStarted("Default");
    EXPECT_EQ(seen, (std::vector<std::string>{"start Default 3000"}));
}

TEST_F(SkarvetBridgeTest, NamesEachPurchasesFamilyFromTheStoresAssortments)
{
    const SkarvetMainlibEventBridge bridge(bus, hub);
    // Decimal(199, 2) is 1.99, which must arrive both as the price text and as the purchase value.
    const auto purchase = [&](std::string productId) {
        hub.EmitOnProductPurchased(
            {.eventId = {}, .localPrice = Decimal(199, 2), .productId = std::move(productId), .receipt = "r"});
    };
    LogRecorder log;
    // No store is installed yet, so this purchase still goes out, with a note in place of the
    // family.
    purchase("coins");
    auto store = std::make_shared<FakeStore>();
    // The products cover a single item, two items, a subscription and a linked pair, whose second
    // member vip_month counts as a subscription too. The product gone is in none of them and gets
    // unknown.
    store->assortments = {{.assortmentId = "a",
                           .products = {{.productId = "coins", .isConsumable = true, .items = {{"coins", 100}}},
                                        {.productId = "pack", .isConsumable = true, .items = {{"coins"}, {"lives"}}}},
                           .subscriptions = {"vip"},
                           .linkedSubscriptions = {{"vip_year", "vip_month"}}}};
    // Installed after the bridge was made, so the bridge has to look the store up at each purchase
    // and not keep what it found at first.
    Store::SetInstance(store);
    for (const std::string productId : {"coins", "pack", "vip", "vip_month", "gone"})
        purchase(productId);

    EXPECT_EQ(seen, (std::vector<std::string>{
                        "purchase coins assortments were null 1.99 1.99",
                        "purchase coins coins 1.99 1.99",
                        "purchase pack pack 1.99 1.99",
                        "purchase vip subscription 1.99 1.99",
                        "purchase vip_month subscription 1.99 1.99",
                        "purchase gone unknown 1.99 1.99",
                    }));
    EXPECT_GT(log.Count("(EventError): No product with product id gone was found in assortments"), 0);
}

TEST(SkarvetStartup, CleansTheRemoteTestNames)
{
    // Quotes are removed only as a pair. A lone quote is both the first and the last character and
    // must stay, and an empty value becomes default.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"\"B\"", "B"}, {"", "default"}, {"\"B", "\"B"}, {"B\"", "B\""}, {"\"", "\""}, {"plain", "plain"},
    };
    for (const auto& [value, cleaned] : values)
        EXPECT_EQ(SkarvetMainlibInitializer::CleanRemoteValue(value), cleaned) << value;
}

class SkarvetStoredSwitchTest : public EngineTest
{
};

TEST_F(SkarvetStoredSwitchTest, TheStoredValuesSwitchTheServiceAndItsEnvironment)
{
    using Initializer = SkarvetMainlibInitializer;
    EXPECT_FALSE(Initializer::ShouldInitialize("", "h"));
    EXPECT_TRUE(Initializer::ShouldInitialize("a", "h"));
    EXPECT_EQ(Initializer::SelectEnvironment(SkarvetEnvironment::Staging), SkarvetEnvironment::Staging);

    // A stored 0 switches the service off although both keys are present, and a stored environment
    // of 0 overrides the one passed in.
    DataCache::SaveInt(Initializer::ShouldInitializeKey, 0);
    DataCache::SaveInt(Initializer::EnvironmentKey, 0);
    EXPECT_FALSE(Initializer::ShouldInitialize("a", "h"));
    EXPECT_EQ(Initializer::SelectEnvironment(SkarvetEnvironment::Production), SkarvetEnvironment::Staging);

    DataCache::SaveInt(Initializer::ShouldInitializeKey, 1);
    // With 7 stored, the result is the environment passed in.
    DataCache::SaveInt(Initializer::EnvironmentKey, 7);
    EXPECT_TRUE(Initializer::ShouldInitialize("a", "h"));
    EXPECT_EQ(Initializer::SelectEnvironment(SkarvetEnvironment::Staging), SkarvetEnvironment::Staging);
}

/// Writes down what the business layer asks for.
class RecordingDelegate final : public ISkarvetBusinessLayerDelegate
{
public:
    void ReportInitEvent() override { reports.push_back("init"); }
    void ReportClientInitEvent() override { reports.push_back("client_init"); }
    // The match's Guid is left out of the text, so the expected reports need not know it.
    void ReportMatchEvent(const Guid&, std::int64_t seconds, double exact) override
    {
        reports.push_back(Format("match {0} {1}", seconds, exact));
    }
    void ReportSessionEvent(std::int64_t seconds) override { reports.push_back(Format("session {0}", seconds)); }

    std::vector<std::string> reports;
};

class SkarvetSessionTest : public EngineTest
{
protected:
    // Setup opens a session at once, which is why the expected reports begin with init and
    // client_init.
    SkarvetSessionTest() { layer.Setup("a", "h", delegate, "user"); }

    void Pass(int milliseconds) { Clock::Advance(TimeSpan::FromMilliseconds(milliseconds)); }

    // The layer learns the length of the absence on return, so the time has to pass between the
    // two notices.
    void AwayFor(int milliseconds)
    {
        layer.OnApplicationPause(true);
        Pass(milliseconds);
        layer.OnApplicationPause(false);
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    SkarvetBusinessLayer& layer = SkarvetBusinessLayer::Instance();
    LogRecorder log;
};

TEST_F(SkarvetSessionTest, ASessionGoesOnAfterTwoMinutesAwayAndNotAfterMore)
{
    // The pause reports 2.5 seconds as 2. Exactly 120,000 ms away continues the session without a
    // new init, and the count starts afresh, so the next 3.5 seconds give 4. One millisecond more
    // away opens a new session.
    Pass(2'500);
    AwayFor(120'000);
    Pass(3'500);
    AwayFor(120'001);
    EXPECT_EQ(delegate->reports,
              (std::vector<std::string>{"init", "client_init", "session 2", "session 4", "init", "client_init"}));
}

TEST_F(SkarvetSessionTest, AMatchPausesWithTheSessionAndRepeatedNoticesAreIgnored)
{
    // The pause reports the match before the session: 1.234 seconds as 1 whole and 1.23 exact. The
    // repeated notice adds a log line but no report. On return the match goes on from zero, so its
    // end reports 1 second and not 2.
    layer.OnMatchStart();
    Pass(1'234);
    layer.OnApplicationPause(true);
    layer.OnApplicationPause(true);
    layer.OnApplicationPause(false);
    layer.OnApplicationPause(false);
    Pass(1'000);
    layer.OnMatchEnd();
    layer.OnMatchEnd();
    EXPECT_EQ(delegate->reports,
              (std::vector<std::string>{"init", "client_init", "match 1 1.23", "session 1", "match 1 1"}));
    EXPECT_EQ(log.Count("Application already triggered into background event"), 1);
    EXPECT_EQ(log.Count("Application already triggered into foreground event"), 1);
    EXPECT_EQ(log.Count("OnMatchEnd was called without a matching OnMatchStart call"), 1);
    // Halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(SkarvetBusinessLayer::WholeSeconds(2'500), 2);
    EXPECT_EQ(SkarvetBusinessLayer::WholeSeconds(3'500), 4);
}

TEST_F(SkarvetSessionTest, ANewUserClosesThePreviousUsersSessionAndTheSameUserChangesNothing)
{
    Pass(2'500);
    // The same user adds a log line and no report, and the running session keeps its 2.5 seconds.
    // The next call closes that session before the new user's init.
    layer.Setup("a", "h", delegate, "user");
    layer.Setup("a", "h", delegate, "other");
    EXPECT_EQ(delegate->reports, (std::vector<std::string>{"init", "client_init", "session 2", "init", "client_init"}));
    EXPECT_EQ(log.Count("does not change the current userId"), 1);
    EXPECT_EQ(Skarvet::Instance().UserId(), "other");
}

}
}
