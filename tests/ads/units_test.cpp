/*
 * Tests the ad units, the factory that makes them and the parts around them, with fake clients
 * where a test has to steer the loads. A unit asks its client for an ad when it is created; the
 * test then invokes the client's events by hand, lets time pass and looks at how many loads were
 * asked for. The factory tests check which unit is kept, replaced or destroyed under given
 * conditions. The rest cover the bridge, the privacy string and how the state of the VIP module
 * bears on the ads, and the last two tests launch the game itself.
 */
#include "ads/admob/admob_bridge.h"
#include "ads/admob/admob_clients.h"
#include "ads/ads_dependencies.h"
#include "ads/ads_test.h"
#include "ads/config/ads_config.h"
#include "ads/config/inventory_ads_extension.h"
#include "ads/max/amazon_consent_setter.h"
#include "ads/mediation/ads_factory.h"
#include "ads/mediation/empty_units.h"
#include "ads/mediation/mediation.h"
#include "ads/revenue/paid_events_sender.h"
#include "ads/units/footer_unit.h"
#include "ads/units/mrec_unit.h"
#include "analytics/providers/facebook_manager.h"
#include "app_core/backend/remote_config.h"
#include "device/settings.h"
#include "foundation/core/singletons/main_thread_dispatcher.h"
#include "platform/consent/consent_manager.h"
#include "runtime/clock.h"
#include "store/vip/vip.h"
#include "store/vip/vip_config.h"
#include "store/vip/vip_interface.h"
#include "support/game_backend_test.h"
#include "support/log_recorder.h"

namespace Tumbletile
{

namespace
{

// Counts the loads and never answers them. A test invokes OnAdLoaded, OnAdFailedToLoad or
// OnPaidEvent itself, and so sets how long a load takes.
class FakeBannerClient final : public IBannerAdClient
{
public:
    explicit FakeBannerClient(const std::string& id = "id") : IBannerAdClient("FakeClient", id, "") {}

    std::string GetMediationAdapterClassName() const override { return adapter; }
    void LoadAd() override { ++loads; }
    void Show() override {}
    void Destroy() override { isDestroyed = true; }
    void PutOnTop() override {}
    void PutOnBottom() override {}
    void SetPosition(int x, int y) override { position = {x, y}; }
    void Hide() override {}
    float GetHeightInPixels() const override { return 101; }
    float GetWidthInPixels() const override { return 301; }

    std::string adapter = "first.Adapter";
    int loads = 0;
    bool isDestroyed = false;
    Vector2Int position;
};

// IsActive is true whatever the status, so a test can set an active VIP against a module that is
// not ready.
class FakeVip final : public Object, public IVip
{
public:
    ModuleStatus Status() const override { return status; }
    bool IsActive() const override { return true; }
    const std::vector<Subscription>& GetAllSubscriptions() const override { return subscriptions; }
    std::vector<Subscription> GetActiveSubscriptions() const override { return subscriptions; }

    std::vector<Subscription> subscriptions;

    ModuleStatus status = ModuleStatus::Initializing;
};

class AdUnitTest : public BackendTest
{
protected:
    /// Runs until the client is asked for another ad, and gives how long that took.
    double SecondsToNextLoad()
    {
        const double start = Time::Unscaled();
        // The capture takes the count before the wait, so a load already asked for does not end
        // it.
        RunUntil([this, loads = client->loads] { return client->loads > loads; }, "a load");
        return Time::Unscaled() - start;
    }

    PaidEventsSender sender{SceneObject::Create("Ads"), RemoteConfig::Instance(), FacebookManager::Instance(), "1.0"};
    Mediator<ICoreEvent> bus{false};
    // Built from the two members above, so it must stay below them: members are initialised in the
    // order of their declaration.
    UnitServices services = {sender, bus};
    std::shared_ptr<FakeBannerClient> client = std::make_shared<FakeBannerClient>();
};

TEST_F(AdUnitTest, TheFooterRefreshesOnlyWhileVisibleAndRetriesAFailure)
{
    const auto footer = FooterUnit::Create({client, services, 15, 4});
    footer->SetVisibility(true);
    // The time spent loading comes off the 15 seconds: 2.3 counts as 2 and leaves 13. A load of 8
    // would leave 7, but the wait comes out at 10.
    for (const auto& [loadSeconds, refreshSeconds] : {std::pair(2.3, 13), std::pair(8.0, 10)})
    {
        RunSeconds(loadSeconds);
        client->OnAdLoaded.Invoke();
        EXPECT_NEAR(SecondsToNextLoad(), refreshSeconds, 0.05);
    }

    // Loaded at once, so the full 15 seconds start. Five pass in view, the 30 hidden ones do not
    // count, and the last 10 run when it shows again.
    client->OnAdLoaded.Invoke();
    RunSeconds(5);
    footer->SetVisibility(false);
    RunSeconds(30);
    EXPECT_NE(footer->Timers().ToString().find("FooterUnit_RefreshTimer(15s) is Paused: 10s"), std::string::npos);
    footer->SetVisibility(true);
    EXPECT_NEAR(SecondsToNextLoad(), 10, 0.05);

    client->OnAdFailedToLoad.Invoke("No fill");
    EXPECT_NEAR(SecondsToNextLoad(), 4, 0.05);
}

TEST_F(AdUnitTest, ALoadAcrossTheStartOfSummerTimeTakesItsRealTimeFromTheRefresh)
{
    // In Berlin 02:00 becomes 03:00 at 01:00 UTC on 29 March 2026; the load is asked for a second before.
    Clock::SetTimeZone("Europe/Berlin");
    // The skip must come before the unit is created, since creation asks for the first load. By
    // the local clock this load would seem an hour longer than its 2.3 seconds; the expected 13
    // shows that it does not.
    Skip((DateTime(2026, 3, 29, 0, 59, 59, DateTimeKind::Utc) - Clock::UtcNow()).TotalSeconds());
    const auto footer = FooterUnit::Create({client, services, 15, 4});
    footer->SetVisibility(true);
    RunSeconds(2.3);
    client->OnAdLoaded.Invoke();
    EXPECT_NEAR(SecondsToNextLoad(), 13, 0.05);
}

TEST_F(AdUnitTest, TheRectangleReloadsWhenHiddenWithAStaleAd)
{
    const auto mrec = MrecUnit::Create({client, services, 60, 10});
    client->OnAdLoaded.Invoke();
    // Hiding the rectangle reloads it once its ad is past 60 seconds old: not at 59, but at 61.
    // That load is not answered, so 100 seconds more ask for no other.
    for (const auto& [seconds, loads] : {std::pair(59, 1), std::pair(2, 2), std::pair(100, 2)})
    {
        mrec->SetVisibility(true);
        Skip(seconds);
        mrec->SetVisibility(false);
        EXPECT_EQ(client->loads, loads);
    }

    mrec->SetPosition(200, 300, true);
    // The point given is the centre: half of the client's 301 by 101 size, about 150 and 50, comes
    // off 200 and 300.
    EXPECT_EQ(client->position, (Vector2Int{50, 250}));
    EXPECT_TRUE(dynamic_cast<MrecUnit&>(*mrec).ShowMediumRectWithPercentageOfScreen(0, 1));
    EXPECT_NEAR(client->position.y, 960 / AdmobBridge::Instance().DeviceDensity() - 250, 0.5);
}

TEST_F(AdUnitTest, CallbacksThatWereQueuedBeforeDestroyDoNoHarm)
{
    const auto footer = FooterUnit::Create({client, services, 15, 1});
    // Copies taken before DestroyAdUnit still hold the unit's handlers afterwards, as a callback
    // already queued would.
    const auto loaded = client->OnAdLoaded.Copy();
    const auto failed = client->OnAdFailedToLoad.Copy();
    footer->DestroyAdUnit();
    loaded->Invoke();
    failed->Invoke("No fill");
    RunSeconds(2);
    // The one load is that of the creation. The failure's retry, due after 1 second, has not come
    // in 2.
    EXPECT_EQ(client->loads, 1);
    EXPECT_EQ(footer->AdUnitId(), "");
    EXPECT_FALSE(footer->SetVisibility(true));
}

TEST_F(AdUnitTest, RevenueWaitsForItsAdapterAndOnlyTheLatestIsKept)
{
    const auto footer = FooterUnit::Create({client, services, 0, 0});
    // No ad has loaded yet, so the revenue waits for an adapter's name. 1,234,567 replaces 100,
    // but the 0 does not replace it.
    for (const int micros : {100, 1'234'567, 0})
        client->OnPaidEvent.Invoke(micros, "USD");
    client->OnAdLoaded.Invoke();
    // The first load sent the waiting revenue and cleared it, so this one has nothing to send.
    client->OnAdLoaded.Invoke();
    client->adapter = "second.Adapter";
    client->OnAdLoaded.Invoke();
    client->OnPaidEvent.Invoke(7, "EUR");

    const auto sent = SentEvents("ad_revenue");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["value"], 1.234567);
    EXPECT_EQ(sent[0]["network"], "first.Adapter");
    EXPECT_EQ(sent[1]["valuemicros"], 7);
    EXPECT_EQ(sent[1]["ad_source"], "second.Adapter");
}

TEST_F(AdUnitTest, TheFactoryKeepsAUnitOrDestroysTheOneItReplaces)
{
    int clientsMade = 0;
    AdsFactory factory({FooterUnit::Create, {}, {}, {}});
    factory.AppendClientData({[&](const std::string& id, const std::string&) {
        ++clientsMade;
        return std::make_shared<FakeBannerClient>(id);
    }});
    const auto empty = EmptyUnits::EmptyFooterUnit();
    // These values index the units array below, so both must keep the same order.
    enum Existing
    {
        None,
        Empty,
        Real,
    };
    enum Answer
    {
        Keep,
        EmptyUnit,
        RealUnit,
    };
    const struct
    {
        Existing existing;
        bool isAllowed;
        const char* unitId;
        Answer answer;
        const char* handler;
    } cases[] = {
        {None, false, "a", EmptyUnit, "NotAllowedWhenNonEmpty"},
        {Real, false, "a", EmptyUnit, "NotAllowedWhenNonEmpty"},
        {Empty, false, "a", Keep, "NotAllowedWhenEmpty"},
        {None, true, "", EmptyUnit, "EmptyUnitIdWhenNonEmpty"},
        {Real, true, "", EmptyUnit, "EmptyUnitIdWhenNonEmpty"},
        {Empty, true, "", Keep, "EmptyUnitIdWhenEmpty"},
        {Real, true, "b", RealUnit, "ShouldBeNonEmptyWhenNonEmptyAndUnitIdChanged"},
        {Real, true, "a", Keep, "ShouldBeNonEmptyWhenNonEmptyAndNonNull"},
        {None, true, "a", RealUnit, "ShouldBeNonEmptyWhenEmptyOrNull"},
        // The empty unit's own id is its class name: it never counts as the configured one.
        {Empty, true, "EmptyFooterUnit", RealUnit, "ShouldBeNonEmptyWhenEmptyOrNull"},
    };
    for (const auto& [existing, isAllowed, unitId, answer, handler] : cases)
    {
        SCOPED_TRACE(handler);
        // The real unit carries the id a, so a case with b is a changed id and one with a is not.
        const auto realClient = std::make_shared<FakeBannerClient>("a");
        const std::shared_ptr<IBannerUnit> units[] = {nullptr, empty,
                                                      FooterUnit::Create({realClient, services, 15, 4})};
        const int clientsBefore = clientsMade;
        // Cases can share a handler, so the check is for one more line than before.
        const int logged = log.Count(std::string("ShouldCreateNewFooter resolved to ") + handler);
        // Starts filled, so that Keep has to clear it to null rather than leave it alone.
        std::shared_ptr<IBannerUnit> newUnit = empty;

        EXPECT_EQ(factory.ShouldCreateNewFooter({units[existing], isAllowed, unitId, "", services, 10}, newUnit),
                  answer != Keep);
        EXPECT_EQ(log.Count(std::string("ShouldCreateNewFooter resolved to ") + handler), logged + 1);
        EXPECT_EQ(clientsMade - clientsBefore, answer == RealUnit ? 1 : 0);
        if (answer == Keep)
            EXPECT_EQ(newUnit, nullptr);
        else if (answer == EmptyUnit)
            EXPECT_EQ(newUnit, empty);
        else
            EXPECT_EQ(newUnit->AdUnitId(), unitId);
        // A real unit that gives way has its client destroyed, whether an empty or another real
        // unit takes its place.
        EXPECT_EQ(realClient->isDestroyed, existing == Real && answer != Keep);
    }
}

TEST_F(AdUnitTest, AKindWithoutCallbacksGetsNoUnitInsteadOfFailing)
{
    int clientsMade = 0;
    AdsFactory factory({});
    factory.AppendClientData({[&](const std::string& id, const std::string&) {
        ++clientsMade;
        return std::make_shared<FakeBannerClient>(id);
    }});
    std::shared_ptr<IBannerUnit> footer = EmptyUnits::EmptyFooterUnit();
    EXPECT_TRUE(factory.ShouldCreateNewFooter({nullptr, true, "a", "", services, 10}, footer));
    // The output is cleared although it held a unit before, and the client is made even though no
    // unit can take it.
    EXPECT_EQ(footer, nullptr);
    EXPECT_EQ(clientsMade, 1);
    EXPECT_EQ(log.Count("ShouldCreateNewFooter resolved to ShouldBeNonEmptyWhenEmptyOrNull"), 1);

    std::shared_ptr<IMrecUnit> mrec;
    EXPECT_TRUE(factory.ShouldCreateNewMrec({nullptr, true, "m", "", services, 10}, mrec));
    EXPECT_EQ(mrec, nullptr);
    std::shared_ptr<IFullscreenUnit> rewarded = EmptyUnits::EmptyRewardedUnit();
    EXPECT_TRUE(factory.ShouldCreateNewRewarded({nullptr, true, "r", "", services, 10}, rewarded));
    EXPECT_EQ(rewarded, nullptr);
}

TEST_F(AdUnitTest, AFullscreenUnitMakesItsClientsLaterAndAFastOneOnlyWithAnId)
{
    std::optional<FullscreenUnitData> made;
    std::vector<std::string> clientsMade;
    // Keeps the data that the factory hands over, so the test can call the client creators itself
    // after the factory has returned.
    const auto unitCreator = [&](FullscreenUnitData data) {
        made.emplace(std::move(data));
        return EmptyUnits::EmptyInterstitialUnit();
    };
    AdsFactory factory({{}, {}, unitCreator, unitCreator});
    const auto decide = [&](std::string fastUnitId) {
        made.reset();
        std::shared_ptr<IFullscreenUnit> unit;
        EXPECT_TRUE(factory.ShouldCreateNewInterstitial({.existing = nullptr,
                                                         .isAllowed = true,
                                                         .unitId = "i",
                                                         .amazonId = "amazon",
                                                         .services = services,
                                                         .tryAgainTimeInSeconds = 10,
                                                         .fastUnitId = std::move(fastUnitId)},
                                                        unit));
        EXPECT_TRUE(made.has_value());
    };

    // Without client callbacks the creators give no client rather than failing.
    decide("fast");
    EXPECT_EQ(made->clientCreator(), nullptr);
    EXPECT_EQ(made->fastClientCreator(), nullptr);

    factory.AppendClientData({.interstitialClientFunc =
                                  [&](const std::string& id, const std::string& amazonId) {
                                      clientsMade.push_back(id + "/" + amazonId);
                                      return std::shared_ptr<IFullscreenAdClient>();
                                  },
                              .fastInterstitialClientFunc =
                                  [&](const std::string& id) {
                                      clientsMade.push_back(id);
                                      return std::shared_ptr<IFullscreenAdClient>();
                                  }});
    decide("");
    EXPECT_FALSE(made->fastClientCreator);
    // Deciding on a unit makes no client; that waits until the creator is called.
    EXPECT_TRUE(clientsMade.empty());
    made->clientCreator();
    decide("fast");
    made->fastClientCreator();
    // The ordinary client gets the amazonId as well, the fast one just its own id.
    EXPECT_EQ(clientsMade, (std::vector<std::string>{"i/amazon", "fast"}));
}

TEST_F(AdUnitTest, AClientWithoutAnIdClosesInsteadOfShowing)
{
    const auto rewarded = AdmobClients::CreateRewardedClient("", "");
    int closes = 0;
    rewarded->OnAdClosed.Add([&] { ++closes; });
    rewarded->LoadAd();
    rewarded->Show();
    // The close comes within two frames of Show, so whoever waits for the ad to end is let go.
    RunFrames(2);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdUnitTest, TheBridgeWaitsForEachStartAndAnswersTheInspectorOnTheMainThread)
{
    AdmobBridge& bridge = AdmobBridge::Instance();
    EXPECT_EQ(bridge.AdaptersStatus(), "");
    for (int start = 0; start < 2; ++start)
    {
        // The second start must drop the initialised state of the first, or a caller would take
        // the bridge as ready too early.
        bridge.Initialize(false, true);
        EXPECT_FALSE(bridge.IsInitialized());
        RunUntil([&] { return bridge.IsInitialized(); }, "the mediation's start");
    }
    EXPECT_NE(bridge.AdaptersStatus(), "");

    // Atomic because the answer could come on another thread: 0 means none yet, 1 the main thread,
    // 2 some other.
    std::atomic<int> answeredOn = 0;
    bridge.OpenAdInspector([&](const std::string& error) {
        EXPECT_NE(error, "");
        answeredOn = Tarvella::Core::MainThreadDispatcher::IsMainThread() ? 1 : 2;
    });
    RunUntil([&] { return answeredOn != 0; }, "the inspector's refusal");
    EXPECT_EQ(answeredOn, 1);
}

TEST_F(AdUnitTest, AVipModuleThatFailedUnannouncedDoesNotHoldTheAdsBack)
{
    const auto vip = std::make_shared<FakeVip>();
    const Task<> waiting = AdsDependencies::VipDependency(vip);
    RunSeconds(1);
    EXPECT_FALSE(waiting.IsDone());
    for (const ModuleStatus failed : {ModuleStatus::Warning, ModuleStatus::Error})
    {
        // The status changes with no event raised. A new wait is over at once, and the one begun
        // earlier can learn of it just by looking at the status again, which it does within 0.2
        // seconds.
        vip->status = failed;
        EXPECT_TRUE(AdsDependencies::VipDependency(vip).IsDone());
    }
    RunSeconds(0.2);
    EXPECT_TRUE(waiting.IsDone());
}

TEST_F(AdUnitTest, OnlyAnAmericanBidCarriesThePrivacyString)
{
    Device::BidRequest request;
    Device::Settings::Set("country", "JP");
    AmazonConsentSetter::FillConsent(request);
    EXPECT_TRUE(request.customTargets.empty());
    Device::Settings::Set("country", "US");
    ConsentManager::Instance().Ads().GiveConsent();
    AmazonConsentSetter::FillConsent(request);
    EXPECT_EQ(*request.customTargets.Find("us_privacy"), "1YNN");
    ConsentManager::Instance().Ads().WithdrawConsent();
    // The same request is filled again, so the new string has to overwrite the last. Withdrawing
    // consent turns the third character from N to Y.
    AmazonConsentSetter::FillConsent(request);
    EXPECT_EQ(*request.customTargets.Find("us_privacy"), "1YYN");
}

TEST_F(AdsTest, AGrantThatLeavesTheVipInactiveKeepsTheUnitsAndTheRectangle)
{
    LaunchWithAds();
    // An active VIP would be a reason to rebuild the units, so the test needs an inactive one to
    // start from.
    ASSERT_FALSE(Vip::Instance()->IsActive());
    const auto footer = Module().Mediation()->FooterBanner();
    Module().Mrec()->Show();
    const LogRecorder lines;
    // The event alone is raised, with no purchase behind it, so the ads hear of a grant while the
    // VIP stays inactive.
    Vip::Instance()->OnVipGranted.Invoke("vip_week", true);
    RunSeconds(1);
    EXPECT_EQ(lines.Count("Ads reinitialized"), 0);
    EXPECT_EQ(Module().Mediation()->FooterBanner(), footer);
    EXPECT_TRUE(Module().Mrec()->UnitWantsToBeShown());
}

TEST_F(AdsTest, AnActiveVipIsSparedAllButVideosOnceItsModuleIsReady)
{
    LaunchWithAds(R"({"AdUnits": {"Mrec": ""}})");
    FakeVip vip;
    const auto permissions = [&] {
        return PermissionsHandler::GetAdsPermissions(MainLib::Inventory::Instance().Get(), &vip, Module().Config());
    };
    // The fake is active throughout, so the status alone makes the difference: while it is
    // Initializing the VIP does not count yet, and once it is Ready just the last permission is
    // left.
    EXPECT_EQ(permissions(), (AdsPermissions{true, false, true, true}));
    vip.status = ModuleStatus::Ready;
    EXPECT_EQ(permissions(), (AdsPermissions{false, false, false, true}));
}

}

}
