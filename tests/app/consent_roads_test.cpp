/*
 * Plays a first launch through the terms and consent popups for one country and answer, then
 * launches again to check that the answer is kept without asking. Each row of the table at the end
 * supplies the device, the taps and the expected ads consent. Both launches finish with the same
 * check, that the ads consent, Facebook tracking and the crash reports' level entry agree with
 * that one answer.
 */
#include "analytics/analytics_test.h"
#include "engine/storage/data_folder.h"
#include "platform/consent/consent_manager.h"
#include "support/game_test.h"

namespace Tumbletile
{
namespace
{

struct Road
{
    const char* name;
    const char* device;
    // Tapped in order once the terms are up, so a second entry answers the consent form that
    // follows them.
    std::vector<std::string> taps;
    bool givesAdsConsent;
    bool collectsBeforeTheTerms = false;
};

class ConsentRoads : public GameTest, public testing::WithParamInterface<Road>
{
protected:
    static bool HasReportedLevel(const std::string& level)
    {
        return std::ranges::any_of(Device::Journal::Read("crash_reports"), [&](const Json& report) {
            return report["name"] == Json("global_level_index") && report["text"] == Json(level);
        });
    }

    // The launches pass "1" and then "2", so an entry for the first level cannot satisfy the
    // second check.
    void ExpectServicesToFollowTheAnswer(const std::string& level)
    {
        EXPECT_EQ(ConsentManager::Instance().Ads().IsConsentGiven(), GetParam().givesAdsConsent);
        EXPECT_EQ(PropertyOf("facebook", "advertiser_tracking").AsBool(), GetParam().givesAdsConsent);
        EXPECT_EQ(HasReportedLevel(level), GetParam().givesAdsConsent);
    }
};

TEST_P(ConsentRoads, LeadToTheFirstLevelAndAreNotAskedAgain)
{
    DataFolder::Write("device.json", GetParam().device);
    EarlierLaunch([&] {
        LaunchGame();
        Until("AcceptTerms");
        EXPECT_EQ(PropertyOf("firebase", "collection_enabled").AsBool(), GetParam().collectsBeforeTheTerms);
        // Holds even where collection is already enabled: no event goes out before the terms are
        // answered.
        EXPECT_THAT(Sent("firebase"), testing::IsEmpty());
        for (const std::string& button : GetParam().taps)
            Tap(button);
        Until("TutorialHand");
        Play(1);
        ExpectServicesToFollowTheAnswer("1");
        // Expected of the refusing rows too: a refusal turns off ads consent, not this event.
        EXPECT_THAT(Sent("firebase"), testing::Contains("zq_level_end"));
    });

    LaunchGame();
    // Reached without a tap, so nothing has asked.
    Until("PauseButton");
    EXPECT_FALSE(Shows("AcceptTerms") || Shows("ConsentForm"));
    ExpectServicesToFollowTheAnswer("2");
}

// GoogleTest builds each test's name from the row's name, which must therefore be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    FirstLaunch, ConsentRoads,
    testing::Values(Road{"UnitedStates", R"({"country": "US"})", {"AcceptTerms"}, true, true},
                    Road{"GermanyAccepting", R"({"country": "DE"})", {"AcceptTerms", "ConsentFormAccept"}, true},
                    Road{"GermanyRefusing", R"({"country": "DE"})", {"AcceptTerms", "ConsentFormRefuse"}, false},
                    Road{"GermanySilent", R"({"country": "DE", "consent_silent": true})", {"AcceptTerms"}, false},
                    Road{"GermanyOffline", R"({"country": "DE", "online": false})", {"AcceptTerms"}, false},
                    Road{"BrazilAccepting", R"({"country": "BR"})", {"AcceptTerms"}, true},
                    Road{"BrazilRefusing", R"({"country": "BR"})", {"NonRelevantAds"}, false},
                    Road{"CanadaRefusing", R"({"country": "CA"})", {"NonRelevantAds"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}
}
