/*
 * Checks the rules that decide when ads may show and load: visibility bans, counters of named
 * events, timers, and the remote config's values and fallbacks. The game is not launched here:
 * each test makes the objects it needs and drives them by calls, by invoked client events or by
 * letting seconds pass. Bans and event counts outlive the objects that made them, since the ban
 * registry is static and the counts are stored.
 */
#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/config/ads_remote_config_data.h"
#include "ads/mediation/ad_clients.h"
#include "ads/units/ad_timer.h"
#include "ads/units/ad_timers_handler.h"
#include "ads/wrappers/custom_interstitial_show_events.h"
#include "engine/scene/time.h"
#include "runtime/json_record.h"
#include "support/engine_test.h"

namespace Tumbletile
{

namespace
{

using Bans = AdVisibilityBanManager;

class AdRulesTest : public EngineTest
{
};

/// Counts the registry's events for one kind.
struct BanEvents : Tracked
{
    explicit BanEvents(ZQAdType kind) : kind(kind)
    {
        // The member is written this->kind because the plain name would mean the constructor's
        // parameter, which the lambda does not capture. Adding the comparison counts one for a
        // match and nothing otherwise.
        Bans::OnVisibilityBanAdded().Add(this,
                                         [this](ZQAdType of, const AdVisibilityBan&) { added += of == this->kind; });
        Bans::OnVisibilityBanRemoved().Add(
            this, [this](ZQAdType of, const AdVisibilityBan&) { removed += of == this->kind; });
    }

    ZQAdType kind;
    int added = 0;
    int removed = 0;
};

TEST_F(AdRulesTest, BansCountByIdentityAndKind)
{
    const BanEvents banner(ZQAdType::Banner);
    const AdVisibilityBan store("A store");
    const AdVisibilityBan sameReason("A store");
    EXPECT_FALSE(Bans::RemoveBan(ZQAdType::Banner, store));
    EXPECT_EQ(store.ToString(), "Ban: A store");

    EXPECT_TRUE(Bans::AddBan(ZQAdType::Banner, store));
    EXPECT_FALSE(Bans::AddBan(ZQAdType::Banner, store));
    // Two bans with the same reason are still two bans, so removing store leaves the banner banned
    // by sameReason.
    EXPECT_TRUE(Bans::AddBan(ZQAdType::Banner, sameReason));
    EXPECT_TRUE(Bans::CanBeShown(ZQAdType::MediumRect));
    EXPECT_TRUE(Bans::RemoveBan(ZQAdType::Banner, store));
    EXPECT_FALSE(Bans::CanBeShown(ZQAdType::Banner));
    EXPECT_FALSE(Bans::RemoveBan(ZQAdType::MediumRect, sameReason));
    // A copy keeps its source's identity, so it can remove the ban that the source added.
    EXPECT_TRUE(Bans::RemoveBan(ZQAdType::Banner, AdVisibilityBan(sameReason)));
    EXPECT_TRUE(Bans::CanBeShown(ZQAdType::Banner));
    EXPECT_EQ(banner.added, 2);
    EXPECT_EQ(banner.removed, 2);

    for (const char* reason : {"One", "Two", "Three"})
        Bans::AddBan(ZQAdType::Banner, AdVisibilityBan(reason));
    // The registry still holds the three bans though their temporaries are gone, and each raises
    // its own event: 2 and 3 make 5.
    Bans::RemoveAllBans(ZQAdType::Banner);
    EXPECT_EQ(banner.removed, 5);
    EXPECT_TRUE(Bans::CanBeShown(ZQAdType::Banner));
}

TEST_F(AdRulesTest, NamedEventsShowEveryNthTimeAcrossReloads)
{
    const CustomInterstitialShowEvents::Counters targets = {{"third", 3}, {"each", 1}, {"never less", 0}};
    std::string answers;
    for (const int calls : {2, 4})
    {
        // A new binding, as after a re-initialisation or a relaunch, goes on from the stored count.
        CustomInterstitialShowEvents events(targets);
        // Two calls give ff. The next binding's first call is the third in all and gives T, then
        // the count starts over with ffT.
        for (int call = 0; call < calls; ++call)
            answers += events.RegisterEvent("third") ? 'T' : 'f';
        answers += ' ';
    }
    EXPECT_EQ(answers, "ff TffT ");

    CustomInterstitialShowEvents events(targets);
    EXPECT_TRUE(events.RegisterEvent("each"));
    // A target of 0 lets the call through, while an unknown name is refused without a counter
    // being made for it.
    EXPECT_TRUE(events.RegisterEvent("never less"));
    EXPECT_FALSE(events.RegisterEvent("unknown"));
    EXPECT_FALSE(events.EventCounters().Find("unknown"));
}

TEST_F(AdRulesTest, ATimerCountsOnlyWhileItRuns)
{
    int runOuts = 0;
    AdTimer timer(15, [&] { ++runOuts; }, "Refresh");
    EXPECT_FALSE(timer.Stop());
    EXPECT_FALSE(timer.Pause());
    EXPECT_EQ(timer.RemainingTimeInSeconds(), -1);
    EXPECT_NE(timer.ToString().find("Refresh(15s) is Idle"), std::string::npos);

    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    RunSeconds(4);
    EXPECT_TRUE(timer.Pause());
    // The 4 seconds run leave 11 of 15. The 6 paused seconds do not count and the second Resume
    // changes nothing, so the run-out comes 11 seconds after the first.
    EXPECT_NEAR(timer.RemainingTimeInSeconds(), 11, 0.05);
    RunSeconds(6);
    timer.Resume();
    timer.Resume();
    const double resumed = Time::Unscaled();
    RunUntil([&] { return runOuts == 1; }, "the run-out");
    EXPECT_NEAR(Time::Unscaled() - resumed, 11, 0.05);
    EXPECT_TRUE(timer.IsIdle());
    // A timer that ran out reads as idle, yet the first Stop after it returns true and the next
    // returns false.
    EXPECT_TRUE(timer.Stop());
    EXPECT_FALSE(timer.Stop());

    AdTimer instant(0, [&] { ++runOuts; }, "Instant");
    instant.Start();
    EXPECT_EQ(runOuts, 2);

    // A callback may start its own timer again, from a fresh start.
    AdTimer* self = nullptr;
    AdTimer restarting(
        1,
        [&] {
            ++runOuts;
            self->Start();
        },
        "Restarting");
    // The callback follows this pointer, so it must be set before Start.
    self = &restarting;
    restarting.Start();
    RunSeconds(2.5);
    // Run-outs at 1 and 2 seconds raise the count from 2 to 4. The third run is half done when the
    // timer is destroyed, so it adds nothing.
    EXPECT_EQ(runOuts, 4);
    EXPECT_TRUE(restarting.IsRunning());
    restarting.DestroyTimer();
    RunSeconds(2);
    EXPECT_EQ(runOuts, 4);
}

// Does nothing by itself, so the test decides when a load succeeds or fails by invoking the
// events.
class SilentClient final : public IFullscreenAdClient
{
public:
    SilentClient() : IFullscreenAdClient("SilentClient", "id", "") {}

    std::string GetMediationAdapterClassName() const override { return ""; }
    bool IsLoaded() const override { return false; }
    void LoadAd() override {}
    void Show() override {}
    void Destroy() override {}
};

TEST_F(AdRulesTest, TheTimersTextTellsHowTheLoadsWent)
{
    int requests = 0;
    AdTimersHandler handler("RewardedUnit", 0, 0, [&] { ++requests; });
    const auto has = [&](std::string_view line) { return handler.ToString().find(line) != std::string::npos; };
    EXPECT_TRUE(has("(No client)"));
    EXPECT_TRUE(has("Last Load request: Never"));
    EXPECT_TRUE(has("Loading Time: Instant"));
    EXPECT_TRUE(has("Refresh Timer is disabled."));
    EXPECT_TRUE(has("Try Again Timer is disabled."));

    const auto client = std::make_shared<SilentClient>();
    handler.SetClient(client);
    handler.OnAdRequested();
    EXPECT_TRUE(has("Currently loading..."));
    client->OnAdFailedToLoad.Invoke("No fill");
    EXPECT_TRUE(has("Last request failed"));
    EXPECT_TRUE(has("Loading State: Failed"));

    // Without a try-again time a failure is only logged.
    handler.TryAgainAfter("No fill");
    RunSeconds(15);
    EXPECT_EQ(requests, 0);

    // Taking the client away must also end the handler's listening: the late OnAdLoaded leaves the
    // state at Failed.
    handler.SetClient(nullptr);
    client->OnAdLoaded.Invoke();
    EXPECT_TRUE(has("Loading State: Failed"));
}

TEST_F(AdRulesTest, TheRemoteRecordNamesOrNumbersItsMediationAndOverridesOnlyWhatItHas)
{
    for (const auto& [json, mediation] :
         {std::pair(R"({"MediationType": "Max"})", AdsMediationType::Max),
          std::pair(R"({"MediationType": 2})", AdsMediationType::Max),
          std::pair(R"({"MediationType": "Admob"})", AdsMediationType::Admob),
          std::pair(R"({"MediationType": "None"})", AdsMediationType::None), std::pair("{}", AdsMediationType::None)})
        EXPECT_EQ(FromJsonText<AdsRemoteConfigData>(json).mediationType, mediation) << json;

    const auto record = FromJsonText<AdsRemoteConfigData>(
        R"({"Timers": {"InterstitialTryAgain": 5}, "AdUnits": {"Footer": ""}, "InterstitialProbabilities": {"x": 0.5}})");
    // A value in the record wins, then the one given here. rewardedTryAgain is in neither and
    // keeps its default of 10.
    const AdTimes resolved = record.timers.Resolve({.footerRefresh = 15});
    EXPECT_EQ(resolved.interstitialTryAgain, 5);
    EXPECT_EQ(resolved.footerRefresh, 15);
    EXPECT_EQ(resolved.rewardedTryAgain, 10);

    AdUnitIdsSet app;
    app.footer = "app-footer";
    app.mrec = "app-mrec";
    const AdUnitIdsSet ids = record.adUnits.Resolve(app);
    EXPECT_EQ(ids.footer, "");
    EXPECT_EQ(ids.mrec, "app-mrec");

    EXPECT_EQ(record.GetInterstitialProbability("x"), 0.5f);
    EXPECT_EQ(record.GetInterstitialProbability("y"), std::nullopt);
    // These events have defaults of their own, 0.8 and 0, whereas a free name without an entry
    // gives no value.
    EXPECT_EQ(record.GetInterstitialProbability(InterstitialShowEvent::EndGameBeforeResults), 0.8f);
    EXPECT_EQ(record.GetInterstitialProbability(InterstitialShowEvent::BackToMainMenu), 0);
}

}

}
