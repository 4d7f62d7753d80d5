/*
 * Holds the analytics functions to the exact names, parameters and order of the events they cause.
 * Each check passes its calls to `Record`, which compares the device journal before and after them
 * and returns the new entries as one line of text. The current screen and mode are state that
 * outlasts a call and shows up in the ad events, so the order of calls within a test matters.
 */
#include "analytics/api/advertising_events.h"
#include "analytics/api/analytics.h"
#include "analytics/api/application_events.h"
#include "analytics/api/cross_promotion_events.h"
#include "analytics/api/gameplay_events.h"
#include "analytics/api/purchase_events.h"
#include "analytics_test.h"
#include "device/analytics/apps_flyer_sdk.h"
#include "support/log_recorder.h"

namespace Tumbletile::Analytics
{
namespace
{

class Catalogue : public AnalyticsTest
{
protected:
    Catalogue()
    {
        Initialize(remote, nullptr);
        // Without an answer to the start, so that the attribution's own events stay away.
        Device::AppsFlyerSdk::Get().StartSdk();
        // Whatever the start itself sends in these frames is in the journal before `Record` first
        // counts it, and so stays out of the expected texts.
        RunFrames();
    }

    /// The events that `steps` cause, each with its parameters if it has any.
    std::string Record(const std::function<void()>& steps)
    {
        // The journal only grows between the two reads, so the entries from this index on are
        // those that the steps caused. Steps that cause nothing give an empty text.
        const std::size_t before = Device::Journal::Read("analytics").size();
        steps();
        std::vector<std::string> events;
        // Kept in a variable because the span below does not own the entries it walks over.
        const auto entries = Device::Journal::Read("analytics");
        // Entries are not filtered by service, so events for different services appear side by
        // side in the order in which they were sent.
        for (const Json& entry : std::span(entries).subspan(before))
            events.push_back(entry["event"].AsString() + (entry["params"].Size() ? entry["params"].ToString() : ""));
        return Join(" ", events);
    }
};

TEST_F(Catalogue, EachEventHasItsNameItsParametersAndItsTwin)
{
    using enum GameEvent;
    constexpr auto mode = Tumbletile::GameMode::Default;
    // Most calls send a general event and then a twin whose name is built from the parameter
    // values: action "open" with source "firstopen" gives `zq_tutorial_open_firstopen`. An empty
    // expected text means that nothing may be sent, as for `ExtraRoll(true)` or a more-games click
    // without an app. Empty origins and campaigns arrive as "Unknown". The cases run on one
    // manager and none sets the screen, hence "game" in the ad events.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Game(Start, 5); }, R"(zq_game{"event":"start","score":5} zq_game_start)"},
        {[] { Game(Win, 5, {{"p", "x"}}); }, R"(zq_game{"event":"win","score":5} zq_game_win{"score":5,"p":"x"})"},
        {[] { Round(Lose, 1); }, R"(zq_round{"event":"lose","score":1} zq_round_lose)"},
        {[] { RoundMode(mode, Win, 2); },
         R"(zq_round_mode{"mode":"default","event":"win","score":2} zq_round_default_win)"},
        {[] { DailyChallenge(mode, Start, "d"); },
         R"(zq_daily_challenge{"mode":"default","event":"start","id":"d"} zq_daily_challenge_default_start)"},
        {[] { UseTheme(ThemeItem::CardBack, 3); }, "zq_theme_card_back_3"},
        {[] { TutorialOpen(TutorialSource::FirstOpen); },
         R"(zq_tutorial{"action":"open","source":"firstopen"} zq_tutorial_open_firstopen)"},
        {[] { TutorialSkip(TutorialScreen::Screen2); },
         R"(zq_tutorial{"action":"skip","screen":"screen2"} zq_tutorial_skip_screen2)"},
        {TutorialFinish, R"(zq_tutorial{"action":"finish"} zq_tutorial_finish)"},
        {[] { InAppPurchase(GameItem::RemoveAds, InAppPurchaseEvent::Fail); },
         R"(zq_iap{"item":"remove_ads","event":"fail"} zq_iap_remove_ads_fail)"},
        {[] { ItemUsed(GameItem::RemoveAds); }, R"(zq_item_use{"item":"remove_ads"} zq_item_use_remove_ads)"},
        {[] { SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Show); },
         R"(zq_ads{"type":"rewarded","event":"show","screen":"game","mode":"default"} zq_ads_rewarded_show )"
         "zq_ads_rewarded_show_game_default"},
        {[] { SendUserVIPPurchase("vip_6months"); },
         R"(zq_vipstore_purchase{"origin":"HalfYear","product_id":"vip_6months"})"},
        {[] { SendUserStartedVIPPurchase("YEAR"); },
         R"(zq_vipstore_start_purchase{"origin":"Week","product_id":"YEAR"})"},
        {[] { SendSharingEnd("settings"); }, R"(zq_share_end{"origin":"settings"})"},
        {[] { ExtraRoll(true); }, ""},
        {[] { ExtraRoll(false); }, "zq_extra_roll_disable"},
        {[] { CrossPromotionResourceClick("app", "", CrossPromoMediaTypes::MiniStorePainelIcons, false); },
         R"(zq_cp_click{"appID":"app","media":"Unknown","compaign":"Unknown"})"},
        {[] { CrossPromotionResourceClick("app", "", "banner", true); },
         R"(af_cross_promotion_click{"app_id":"app","campaign":"banner"} )"
         R"(zq_cp_click{"appID":"app","media":"banner","compaign":"banner"})"},
        {[] { CrossPromotionStoreImpression("app", "here"); },
         R"(af_cross_promotion_impression{"app_id":"app","campaign":")" + CrossPromotionCampaignStore() +
             R"(","opened_from":"here"} zq_cp_store_app_impression{"appID":"app","opened_from":"here"})"},
        {[] { CrossPromotionMoreGamesButtonClicked("app", ""); },
         R"(zq_cp_more_games_button_click{"appID":"app","opened_from":"Unknown"})"},
        {[] { CrossPromotionMoreGamesButtonClicked("", "here"); }, ""},
    };
    for (const auto& [send, expected] : cases)
        EXPECT_EQ(Record(send), expected);
}

TEST_F(Catalogue, TheVipClicksArriveInLowerCase)
{
    const auto clickAll = [] {
        // The list deduces a single element type, so a function can join it only if it has the
        // same signature as the others. Its order is also the order of the expected names.
        for (const auto click :
             {SendUserClickedRemoveAdsOnSettings, SendUserClickedRemoveAdsOnRoundEnd, SendUserClickedOnWeekVipButton,
              SendUserClickedOnMonthlyVipButton, SendUserClickedOnBiYearlyVipButton, SendUserClickedOnYearlyVipButton,
              SendUserClosedVipFullPopup, SendUserClosedVipWeeklyPromoPopup, SendUserClickedOnLockedContent,
              SendUserClickedManageSubscription})
            click();
    };
    EXPECT_EQ(Record(clickAll),
              "zq_settings_remove_ads zq_remove_ads_round_end zq_remove_ads_week zq_remove_ads_monthly "
              "zq_remove_ads_6months zq_remove_ads_12months zq_remove_ads_full_x "
              "zq_remove_ads_week_x zq_lock zq_remove_ads_manage");
}

// The names stop at 40 characters. `zq_ads_fast_interstitial_impression_game` has exactly 40,
// which leaves no room for the mode, while the medium rectangle's name has 35 up to "game" and so
// keeps only "_defau" of it.
TEST_F(Catalogue, TheOneWordFormsOfTheLongestAdKindsFitTheNameLimitWithoutAReport)
{
    const auto impressions = [] {
        SendAdAnalytics(AdvertisementType::FastInterstitial, AdvertisementEvent::Impression);
        SendAdAnalytics(AdvertisementType::MediumRect, AdvertisementEvent::Impression);
        // Changes the screen for the last event only. Its longest name has 35 characters and ends
        // with the screen, so there the mode is left out and not cut off.
        SetCurrentAppScreen(AppScreen::EndGame);
        SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Click);
    };
    const LogRecorder errors;
    EXPECT_EQ(Record(impressions),
              R"(zq_ads{"type":"fast_interstitial","event":"impression","screen":"game","mode":"default"} )"
              "zq_ads_fast_interstitial_impression zq_ads_fast_interstitial_impression_game "
              R"(zq_ads{"type":"medium_rect","event":"impression","screen":"game","mode":"default"} )"
              "zq_ads_medium_rect_impression zq_ads_medium_rect_impression_game_defau "
              R"(zq_ads{"type":"fast_rewarded","event":"click","screen":"end_game","mode":"default"} )"
              "zq_ads_fast_rewarded_click zq_ads_fast_rewarded_click_end_game");
    // The Firebase provider logs this text when it has to shorten a name itself, so a count of 0
    // shows that the names reached it already fitted.
    EXPECT_EQ(errors.Count("was too long"), 0);
}

TEST_F(Catalogue, TheFirstCloudSyncWaitsAndSendsTwoTextsAndThreeNumbers)
{
    // Nothing may be sent at once; the event is due only after a delay.
    EXPECT_EQ(Record([] { SendFirstTimeCloudSync({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}); }), "");
    // Time runs inside `Record` so that the delayed event falls between its two reads. All five
    // values go in as numbers, and the first two come out as text.
    EXPECT_EQ(Record([&] { RunSeconds(1.1); }), R"(zq_cloud_sync_first_open{"a":"1","b":"2","c":3,"d":4,"e":5})");
}

}
}
