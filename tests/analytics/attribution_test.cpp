/*
 * Follows campaign data from its raw fields to what the game does with it. The category and the
 * event parameters are checked on plain records; the mediator tests then play launches in which
 * the remote config waits for a campaign that comes in time or too late. `Begin` has to come
 * before `Convert`, and `RunSeconds` moves the clock to either side of the time limit. Prefs carry
 * a late campaign from one mediator to the next.
 */
#include "analytics/attribution/apps_flyer_conversion_data.h"
#include "analytics/attribution/apps_flyer_manager.h"
#include "analytics/attribution/appsflyer_remote_config_mediator.h"
#include "analytics/firebase/firebase_analytics.h"
#include "analytics_test.h"
#include "app_core/backend/firebase_core.h"
#include "app_core/events/event_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "runtime/json_record.h"

namespace Tumbletile
{
namespace
{

TEST(ConversionData, GivesTheCampaignsCategoryAndTheEventsParameters)
{
    // Only the first campaign yields a category, the text between the marker and the dot;
    // "xUACATy" shows that the marker alone is not enough.
    const std::pair<std::string, std::string> cases[] = {{"spring-UACATpuzzle.us", "puzzle"},
                                                         {"spring UACAT UACATlate", "DEFAULT"},
                                                         {"xUACATy", "DEFAULT"},
                                                         {"", "DEFAULT"}};
    for (const auto& [campaign, category] : cases)
        EXPECT_EQ((AppsFlyerConversionData{.status = "Non-organic", .campaign = campaign}.ExtractedCampaign()),
                  category);

    const AppsFlyerConversionData paid{.status = "Non-organic", .campaign = "c", .mediaSource = "m", .siteId = "s"};
    EXPECT_THAT(paid.ToEventParameters().parameters.Keys(),
                testing::ElementsAre("media_source", "campaign", "site_id"));
    // The status decides whether parameters can be built at all; the error test below feeds the
    // manager this same status.
    EXPECT_THROW(AppsFlyerConversionData{.status = "Odd"}.ToEventParameters(), Exception);
}

class Attribution : public AnalyticsTest, public IFirebaseCore
{
protected:
    using Mediator = AppsflyerRemoteConfigMediator;

    bool IsReady() const override { return true; }
    bool CanProceedToGameplay() const override { return true; }
    Task<> InitializeAsync() override { return FirebaseAnalytics::Instance().Initialize(*this); }

    // Firebase analytics is started first because the mediator is handed it.
    void Begin(Mediator& mediator)
    {
        InitializeAsync();
        mediator.InitializeRemoteConfigAsync(remote, FirebaseAnalytics::Instance(), EventManager::Instance());
    }

    static void Convert() { EventManager::Instance().EmitOnConversionDataReceived({.status = "Organic"}); }
};

TEST_F(Attribution, ACampaignInTimeReleasesTheFetchOnce)
{
    Mediator mediator;
    Begin(mediator);
    RunSeconds(3);
    EXPECT_FALSE(mediator.CanProceedToGameplay());

    Convert();
    EXPECT_TRUE(mediator.CanProceedToGameplay());
    EXPECT_TRUE(Prefs::HasKey(Mediator::SetupPrefsKey));
    // Brings the total to 8 seconds, past the 7.1 at which the next test finds the game released
    // without a campaign, so a second release by time-out would make the count 2.
    RunSeconds(5);
    EXPECT_EQ(remote.timesBroughtOnline, 1);
}

TEST_F(Attribution, ALateCampaignIsReportedByTheNextLaunch)
{
    Mediator first;
    Begin(first);
    RunSeconds(7.1);
    EXPECT_TRUE(first.CanProceedToGameplay());
    Convert();
    EXPECT_FALSE(Prefs::HasKey(Mediator::SetupPrefsKey));

    // Works on the same prefs as the first mediator and so finds the campaign stored there; it can
    // proceed without any time being run.
    Mediator next;
    Begin(next);
    EXPECT_TRUE(next.CanProceedToGameplay());
    EXPECT_EQ(Device::Journal::Read("analytics_properties").back().ToString(),
              R"({"service":"firebase","name":"ua_cat","value":"ORGANIC"})");
    EXPECT_FALSE(Prefs::HasKey(Mediator::CampaignPrefsKey));
}

TEST_F(Attribution, AnAttributionEventThatCannotBeBuiltIsLoggedAsAnErrorAndReported)
{
    std::vector<std::string> errors;
    const auto listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    const auto manager = SceneObject::Create("Attribution")->Add<AppsFlyerManager>();
    manager->OnConversionDataSuccess(R"({"af_status": "Odd", "is_first_launch": true})");
    // The listener writes to the local `errors`, so it has to be gone before that vector is.
    Log::RemoveListener(listener);

    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("Appsflyer conversion data error")));
    EXPECT_THAT(CrashReports("non_fatal", "HandledException"),
                testing::Contains(testing::HasSubstr("Appsflyer conversion data error")));
    EXPECT_TRUE(Sent("appsflyer").empty());
}

TEST(ConversionData, KeepsTheDetailsWhateverTheirType)
{
    const auto data = FromJsonText<AppsFlyerConversionData>(R"({"iscache": true, "af_cpi": null, "agency": "a"})");
    // True is kept as "true" and null as empty text, so the three join to "true" + "" + "a".
    EXPECT_EQ(data.details.at("iscache") + data.details.at("af_cpi") + data.details.at("agency"), "truea");
}

}
}
