#include "analytics/analytics_test.h"
#include "analytics/api/analytics.h"
#include "analytics/providers/facebook_manager.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/main_lib_config.h"
#include "device/settings.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "foundation/cache/data_cache.h"
#include "foundation/threading/thread_manager.h"
#include "kit/canvases.h"
#include "platform/att/att_manager.h"
#include "platform/att/editor_att_provider.h"
#include "platform/consent/consent_bridge.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/consent_panel_view.h"
#include "platform/consent/consent_ui_utility.h"
#include "platform/localization/localization_controller.h"
#include "platform/native_popups/native_popups.h"
#include "support/engine_test.h"

namespace Tumbletile
{
namespace
{

class Consent : public EngineTest
{
protected:
    ConsentManager& StartIn(const char* country)
    {
        Device::Settings::Set("country", country);
        ThreadManager::InitializeAfterAssembliesLoaded();
        ThreadManager::InitializeAfterSceneLoad();
        Assets::Create<MainLibConfig>("MainLibConfig")->templates.mainlibLoadingScreen = BuildMainlibLoadingScreen;
        auto& manager = ConsentManager::Instance();
        Instantiate(BuildConsentPanelView, Kit::Canvas("Splash", Kit::Layer::Pages))
            ->Owner()
            ->SetActive(!manager.AreTermsAccepted());
        return manager;
    }
};

TEST_F(Consent, MostCountriesStartWithTargetedAdsAndMayWithdrawThem)
{
    auto& manager = StartIn("US");
    EXPECT_TRUE(manager.CanProceedToGameplay());
    RunSeconds(1);
    Tap("AcceptTerms");
    EXPECT_EQ(Prefs::GetInt("consent3_terms"), 1);
    EXPECT_EQ(Prefs::GetInt("targeted_ads"), 1);
    // No form, so no loading screen that nothing would take away.
    EXPECT_TRUE(manager.ShowConsentForm().IsDone());
    RunFrames();
    EXPECT_FALSE(Shows("MainlibLoadingScreen"));

    ConsentUiUtility::PromptForConsentChange(false, {});
    Tap("AlertNegative");
    EXPECT_EQ(Prefs::GetInt("targeted_ads", -1), 0);
}

TEST_F(Consent, EachViewFillsItsTextsAndThePanelContinuesOnce)
{
    StartIn("US");
    const auto panel = World::Find<ConsentPanelView>();
    int continued = 0;
    panel->OnContinueLoading.Add([&] { ++continued; });
    RunSeconds(1);
    std::vector<std::string> texts;
    for (const auto& label : World::FindAll<Ui::Label>())
        texts.push_back(label->Text());
    const auto app = AppDeclinationManager::Current();
    const auto has = [&](const std::string& part) {
        return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != text.npos; });
    };
    EXPECT_TRUE(has("Press 'Play' to start playing \n" + LocalizationController::ProductName()));
    EXPECT_TRUE(has("<link=\"" + app->userAgreementLink + "\"><u>Terms & Conditions</u></link> and <link=\"" +
                    app->privacyAndPolicyLink + "\">"));
    EXPECT_FALSE(has("Terms of Service"));

    Tap("AcceptTerms");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    panel->Owner()->SetActive(true);
    Tap("AcceptTerms");
    EXPECT_EQ(continued, 1);
}

TEST_F(Consent, InBrazilThePlayerMustChoose)
{
    auto& manager = StartIn("BR");
    RunSeconds(10);
    EXPECT_FALSE(manager.CanProceedToGameplay());
    Tap("NonRelevantAds");
    EXPECT_TRUE(manager.CanProceedToGameplay() && manager.AreTermsAccepted());
    EXPECT_FALSE(manager.Ads().IsConsentGiven());
}

TEST_F(Consent, InEuropeTheFormFollowsTheTermsAndHasNoTimeOut)
{
    auto& manager = StartIn("CH");
    Tap("AcceptTerms");
    RunSeconds(10);
    EXPECT_FALSE(manager.CanProceedToGameplay());
    Tap("ConsentFormRefuse");
    RunUntil([&] { return manager.CanProceedToGameplay(); });
    EXPECT_FALSE(manager.Ads().IsConsentGiven());

    manager.ShowConsentForm();
    RunSeconds(10);
    EXPECT_FALSE(Shows("NativeAlert"));
    Tap("ConsentFormAccept");
    EXPECT_TRUE(manager.Ads().IsConsentGiven());
}

TEST_F(Consent, ASilentPlugInBlocksNeitherTheStartNorTheScreen)
{
    Device::Settings::Set("consent_silent", true);
    auto& manager = StartIn("DE");
    Tap("AcceptTerms");
    RunSeconds(6);
    EXPECT_FALSE(manager.CanProceedToGameplay());
    RunSeconds(1.1);
    EXPECT_TRUE(manager.CanProceedToGameplay());

    manager.ShowConsentForm();
    Until("MainlibLoadingScreen");
    Tap("AlertPositive");
    Gone("MainlibLoadingScreen");
}

TEST_F(Consent, MigratedAnswersCountAtOnce)
{
    Prefs::SetInt("terms", 1);
    DataCache::SaveString("ccpa", R"({"ConsentGiven": false})");
    DataCache::SaveString("DefaultConsentProvider", R"({"ConsentGiven": true})");
    auto& manager = StartIn("CA");
    EXPECT_TRUE(manager.AreTermsAccepted() && manager.CanProceedToGameplay() && manager.Ads().IsConsentGiven());
    EXPECT_FALSE(Prefs::HasKey("terms") || Prefs::HasKey("ccpa"));
}

TEST_F(Consent, AnOldTargetedAdsFlagAloneMigratesToConsent)
{
    Prefs::SetInt("gdpr", 1);
    auto& manager = StartIn("BR");
    EXPECT_TRUE(manager.Ads().IsConsentGiven());
    EXPECT_FALSE(Prefs::HasKey("gdpr"));
    EXPECT_EQ(Prefs::GetInt("targeted_ads", -1), 1);
}

TEST_F(Consent, AGivenConsentIsNotGivenAgain)
{
    auto& manager = StartIn("BR");
    int given = 0;
    int accepted = 0;
    manager.Ads().OnConsentGiven.Add([&] { ++given; });
    manager.OnTermsAccepted.Add([&] { ++accepted; });
    manager.AcceptTermsAndTargetedAds();
    manager.AcceptTermsAndTargetedAds();
    EXPECT_EQ(given, 1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(Consent, OnlyTheFirstAnswerAndEuropeanChangesReachAnalytics)
{
    auto& manager = StartIn("US");
    Tap("AcceptTerms");
    manager.AcceptTermsAndTargetedAds();
    manager.AcceptTermsOnly();
    manager.Ads().WithdrawConsent();
    ManualRemoteConfig remote;
    Analytics::Initialize(remote, &FacebookManager::Instance());
    RunFrames(2);
    EXPECT_EQ(SentEvents("zq_targeted_ads"), std::vector<Json>{Json::Parse(R"({"type": "consent"})")});
    EXPECT_TRUE(SentEvents("zq_targeted_ads_settings").empty()) << "Outside Europe later changes are not reported.";
}

TEST_F(Consent, InEuropeTheFormsAnswerIsReportedAsAChange)
{
    StartIn("DE");
    Tap("AcceptTerms");
    Tap("ConsentFormAccept");
    ManualRemoteConfig remote;
    Analytics::Initialize(remote, &FacebookManager::Instance());
    RunFrames(2);
    EXPECT_EQ(SentEvents("zq_targeted_ads_settings"), std::vector<Json>{Json::Parse(R"({"type": "consent"})")});
}

TEST_F(Consent, TheBridgeAnswersOnlyTheLatestCallerOfARequestAndOnlyOnce)
{
    Device::Settings::Set("country", "US");
    ThreadManager::InitializeAfterAssembliesLoaded();
    ThreadManager::InitializeAfterSceneLoad();
    auto& bridge = ConsentBridge::Instance();
    std::vector<std::string> answers;
    const auto answer = [&](std::string name) { return [&answers, name] { answers.push_back(name); }; };
    const auto failure = [&](std::string name) {
        return [&answers, name](const std::string& reason) { answers.push_back(name + ": " + reason); };
    };
    bridge.RequestConsentInfoUpdate(answer("first"), failure("first"));
    bridge.RequestConsentInfoUpdate(answer("second"), failure("second"));
    Device::Settings::Set("consent_form_fails", true);
    bridge.ShowPrivacyOptionsForm(answer("form"), failure("form"));
    RunFrames(5);
    EXPECT_EQ(answers, (std::vector<std::string>{"second", "form: The consent service cannot be reached"}));
}

TEST_F(Consent, ADeniedTrackingPromptStaysDenied)
{
    int prompts = 0;
    AttManager first(std::make_unique<EditorAttProvider>(true));
    first.OnAttShown.Add([&] { ++prompts; });
    first.TryShowPopup();
    EXPECT_FALSE(first.IsAttAnswered());
    Tap("DenyTracking");

    AttManager next(std::make_unique<EditorAttProvider>(true));
    next.OnAttShown.Add([&] { ++prompts; });
    next.TryShowPopup();
    EXPECT_EQ(next.CurrentAttStatus(), AttStatus::Declined);
    EXPECT_EQ(prompts, 1) << "Only the first launch has a prompt to show.";
}

TEST_F(Consent, NativeDialogsCanBeChained)
{
    NativePopups::Input("Name", "Who are you?", "hint", "OK",
                        [](const std::string& text) { NativePopups::Notify("Hello " + text); }, "Cancel", {});
    RunFrames();
    Type("Ada");
    RunSeconds(1);
    Tap("AlertPositive");
    Until("Hello Ada");
    Tap("AlertPositive");
    Gone("NativeAlert");
}

}
}
