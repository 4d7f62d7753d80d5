/*
 * Runs the consent flow from start-up to the player's answer and checks what is stored, shown and
 * reported. The shared fixture sets a country, starts the thread manager, asks for the consent
 * manager and puts its panel on a canvas, so the country decides which questions a test meets.
 * From there tests tap named objects or call the manager directly, then read preferences, events
 * or the manager's state. A derived fixture adds the shipped texts and taps links where they are
 * drawn. The last tests drive the consent bridge, the tracking prompt and the native dialogs
 * without that start-up.
 */
#include "analytics/analytics_test.h"
#include "analytics/api/analytics.h"
#include "analytics/providers/facebook_manager.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/main_lib_config.h"
#include "device/settings.h"
#include "engine/assets/assets.h"
#include "engine/host/application.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/cache/data_cache.h"
#include "foundation/threading/thread_manager.h"
#include "kit/canvases.h"
#include "platform/att/att_manager.h"
#include "platform/att/editor_att_provider.h"
#include "platform/consent/consent_bridge.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/consent_panel_view.h"
#include "platform/consent/consent_ui_utility.h"
#include "platform/consent/consent_views.h"
#include "platform/localization/localization_controller.h"
#include "platform/localization/localization_settings.h"
#include "platform/localization/localized_rich_text.h"
#include "platform/native_popups/native_popups.h"
#include "support/engine_test.h"

namespace Tumbletile
{
namespace
{

// Holds the start-up that the tests share. Anything that must exist before the manager is first
// asked for, such as old saved answers or a silent plug-in, has to be set before StartIn is
// called.
class Consent : public EngineTest
{
protected:
    // Starts the consent flow as in the given two-letter country and returns the shared manager.
    // The order matters: the country and the thread manager are in place before the manager is
    // first used, and the panel comes last because its visibility depends on the manager's answer.
    ConsentManager& StartIn(const char* country)
    {
        Device::Settings::Set("country", country);
        ThreadManager::InitializeAfterAssembliesLoaded();
        ThreadManager::InitializeAfterSceneLoad();
        // The loading screen is built from this template, so tests can look for it by its name,
        // whether they expect it to appear or to stay away.
        Assets::Create<MainLibConfig>("MainLibConfig")->templates.mainlibLoadingScreen = BuildMainlibLoadingScreen;
        auto& manager = ConsentManager::Instance();
        // The panel is created in either case and merely switched off when the terms are already
        // accepted, as they are after a migration.
        Instantiate(BuildConsentPanelView, Kit::Canvas("Splash", Kit::Layer::Pages))
            ->Owner()
            ->SetActive(!manager.AreTermsAccepted());
        return manager;
    }
};

TEST_F(Consent, MostCountriesStartWithTargetedAdsAndMayWithdrawThem)
{
    auto& manager = StartIn("US");
    // Play is not held back here even though nobody has answered yet; Brazil, further down, is the
    // opposite case.
    EXPECT_TRUE(manager.CanProceedToGameplay());
    RunSeconds(1);
    Tap("AcceptTerms");
    EXPECT_EQ(Prefs::GetInt("consent3_terms"), 1);
    EXPECT_EQ(Prefs::GetInt("targeted_ads"), 1);
    // No form, so no loading screen that nothing would take away.
    EXPECT_TRUE(manager.ShowConsentForm().IsDone());
    // A few frames give a wrongly requested loading screen the chance to appear, otherwise the
    // check below would pass too early.
    RunFrames();
    EXPECT_FALSE(Shows("MainlibLoadingScreen"));

    ConsentUiUtility::PromptForConsentChange(false, {});
    Tap("AlertNegative");
    // The default of -1 tells a stored refusal, 0, from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("targeted_ads", -1), 0);
}

TEST_F(Consent, EachViewFillsItsTextsAndThePanelContinuesOnce)
{
    StartIn("US");
    const auto panel = World::Find<ConsentPanelView>();
    int continued = 0;
    panel->OnContinueLoading.Add([&] { ++continued; });
    RunSeconds(1);
    // Texts are copied from the labels once, before any tap, so the checks below describe the
    // panel as first shown.
    std::vector<std::string> texts;
    for (const auto& label : World::FindAll<Ui::Label>())
        texts.push_back(label->Text());
    const auto app = AppDeclinationManager::Current();
    const auto has = [&](const std::string& part) {
        return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != text.npos; });
    };
    // No text settings are installed in this test, so these are the texts the views bring along
    // themselves, with the product name taken from the controller.
    EXPECT_TRUE(has("Press 'Play' to start playing \n" + LocalizationController::ProductName()));
    EXPECT_TRUE(has("<link=\"" + app->userAgreementLink + "\"><u>Terms & Conditions</u></link> and <link=\"" +
                    app->privacyAndPolicyLink + "\">"));
    // These words belong to the opt-in disclaimer, so finding them here would mean that the wrong
    // view had filled its label.
    EXPECT_FALSE(has("Terms of Service"));

    Tap("AcceptTerms");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    // The first tap hid the panel. Showing it again makes the button reachable, and the second tap
    // must not continue the loading again: the count stays at 1.
    panel->Owner()->SetActive(true);
    Tap("AcceptTerms");
    EXPECT_EQ(continued, 1);
}

/// The shipped texts, in the language asked for, under a product name that the texts give and the program does not.
class ConsentTexts : public Consent
{
protected:
    static constexpr std::string_view TextsProductName = "Tile Duck";

    // Installs the shipped texts and then adds the product name to the English dictionary alone.
    // Other languages therefore have to reach it through English, which the Spanish prompt relies
    // on.
    static void InstallTexts()
    {
        LocalizationSettings::Install();
        LocalizationController::Settings()->englishLanguageDictionary.AddJsonData(
            {{std::string(LocalizationController::ProductNameKey), std::string(TextsProductName)}});
    }

    // Finds a label by its localization key rather than by its words, so it works in any language.
    // A missing key throws and ends the test with the key's name instead of handing back an empty
    // reference.
    static Ref<Ui::Label> LabelOf(std::string_view key)
    {
        for (const auto& text : World::FindAll<LocalizedRichText>())
        {
            if (text->LocalizationKey() == key)
                return text->Owner()->Get<Ui::Label>();
        }
        throw std::runtime_error("No label shows " + std::string(key));
    }

    /// Taps each link of the label where it shows, in reading order, and tells what was opened.
    std::vector<std::string> TapEachLink(std::string_view key)
    {
        std::vector<std::string> opened;
        // Returning true reports the link as opened, while the address goes no further than the
        // list.
        Application::SetUrlOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        const Ref<Ui::Label> label = LabelOf(key);
        const Rect area = label->Owner()->Get<Ui::RectTransform>()->ScreenRect();
        // Links already tapped. A link covers many sample points, and without this set it would be
        // opened once for each of them.
        std::set<std::string> found;
        // Screen points have y up, so the first lines are at the top.
        for (float y = area.y + area.height - 2; y > area.y; y -= 4)
        {
            // Steps of 4 units, starting 2 units inside the edge, are meant to hit a link wherever
            // the line breaks put it. Going left to right within a row and downwards between rows
            // gives the reading order.
            for (float x = area.x + 2; x < area.x + area.width; x += 4)
            {
                const auto link = label->LinkAt({x, y});
                if (link && found.insert(*link).second)
                {
                    TapAt({x, y});
                    RunFrames(2);
                }
            }
        }
        // The opener refers to the local list, so it must be removed before this method returns.
        Application::SetUrlOpener({});
        return opened;
    }

    /// The two links as the texts of the language mark them.
    static std::string Links(std::string_view terms, std::string_view between, std::string_view privacy)
    {
        // The links are numbered by position: 0 and 1 are the address and words of the terms, 2 is
        // the text between, 3 and 4 are the address and words of the privacy policy.
        const auto app = AppDeclinationManager::Current();
        return Format(R"(<link="{0}"><u>{1}</u></link>{2}<link="{3}"><u>{4}</u></link>)", app->userAgreementLink, terms,
                      between, app->privacyAndPolicyLink, privacy);
    }

    // The order that TapEachLink must report, since the terms stand before the privacy policy in
    // both disclaimers.
    std::vector<std::string> TermsThenPrivacy() const
    {
        const auto app = AppDeclinationManager::Current();
        return {app->userAgreementLink, app->privacyAndPolicyLink};
    }
};

TEST_F(ConsentTexts, ThePromptNamesTheGameAsItsEnglishTextsDoInEveryLanguage)
{
    InstallTexts();
    StartIn("US");
    struct Case
    {
        Language language;
        std::string prompt;
        std::string links;
    };
    const Case cases[] = {
        {Language::English, "Press 'Play' to start playing \nTile Duck",
         Links("Terms & Conditions", " and ", "Privacy Policy")},
        {Language::Spanish, "Pulsa «Jugar» y disfruta de\nTile Duck",
         Links("Términos\u00a0y\u00a0condiciones", " y la ", "Política\u00a0de\u00a0privacidad")},
    };
    for (const auto& [language, prompt, links] : cases)
    {
        // The panel stays open through the loop, so this also checks that labels already on screen
        // take on the new language.
        LocalizationController::ChangeLanguageWithoutSave(language);
        RunSeconds(1);
        EXPECT_EQ(LabelOf(OptOutCountryView::PromptKey)->Text(), prompt);
        EXPECT_NE(LabelOf(OptOutCountryView::DisclaimerKey)->Text().find(links), std::string::npos) << links;
        EXPECT_EQ(TapEachLink(OptOutCountryView::DisclaimerKey), TermsThenPrivacy());
    }
    // Were the two names equal, the prompts above could not show which of them was used.
    EXPECT_NE(Application::ProductName(), TextsProductName);
}

TEST_F(ConsentTexts, TheOptInDisclaimerAsksForTheAdsAndLinksTheTermsAndThePrivacyPolicy)
{
    struct Case
    {
        // Empty means that no settings are installed yet, so the view's own wording is expected.
        // That case must stay first, because the settings remain once a later case has installed
        // them.
        std::optional<Language> language;
        std::string asks;
        std::string links;
    };
    const Case cases[] = {
        {std::nullopt, "This app uses targeted advertising. Click 'Accept' to confirm you're happy",
         Links("Terms of Service", "        ", "Privacy Policy")},
        {Language::English, "You're also confirming you're over 16",
         Links("Terms of Service", "        ", "Privacy Policy")},
        // The words of a link are joined, so that the end of a line never cuts it in two.
        {Language::Portuguese, "Você também confirma que tem mais de 16 anos",
         Links("Termos\u00a0de\u00a0Serviço", "        ", "Política\u00a0de\u00a0Privacidade")},
    };
    StartIn("BR");
    for (const auto& [language, asks, links] : cases)
    {
        if (language)
        {
            // True for the English case only; by the Portuguese one the settings are there, and
            // installing them twice is avoided.
            if (!LocalizationController::Settings())
                InstallTexts();
            LocalizationController::ChangeLanguageWithoutSave(*language);
        }
        RunSeconds(1);
        const std::string text = LabelOf(OptInCountryView::DisclaimerKey)->Text();
        EXPECT_NE(text.find(asks), std::string::npos) << text;
        EXPECT_NE(text.find(links), std::string::npos) << text;
        EXPECT_EQ(TapEachLink(OptInCountryView::DisclaimerKey), TermsThenPrivacy());
    }
}

TEST_F(Consent, InBrazilThePlayerMustChoose)
{
    auto& manager = StartIn("BR");
    // Waiting does not help: after ten seconds without an answer play is still held back.
    RunSeconds(10);
    EXPECT_FALSE(manager.CanProceedToGameplay());
    Tap("NonRelevantAds");
    // Refusing relevant ads still accepts the terms, so the player may go on without having given
    // consent to the ads.
    EXPECT_TRUE(manager.CanProceedToGameplay() && manager.AreTermsAccepted());
    EXPECT_FALSE(manager.Ads().IsConsentGiven());
}

TEST_F(Consent, InEuropeTheFormFollowsTheTermsAndHasNoTimeOut)
{
    auto& manager = StartIn("CH");
    Tap("AcceptTerms");
    // Ten seconds is longer than the wait after which a silent plug-in is given up in the test
    // below. Here the form is up and waiting for the player, so that limit must not apply.
    RunSeconds(10);
    EXPECT_FALSE(manager.CanProceedToGameplay());
    Tap("ConsentFormRefuse");
    RunUntil([&] { return manager.CanProceedToGameplay(); });
    EXPECT_FALSE(manager.Ads().IsConsentGiven());

    // Opened a second time the form has no time limit either, and the new answer replaces the
    // earlier refusal.
    manager.ShowConsentForm();
    RunSeconds(10);
    EXPECT_FALSE(Shows("NativeAlert"));
    Tap("ConsentFormAccept");
    EXPECT_TRUE(manager.Ads().IsConsentGiven());
}

TEST_F(Consent, ASilentPlugInBlocksNeitherTheStartNorTheScreen)
{
    // Must be set before the start, so that the plug-in is already silent when the flow first
    // turns to it.
    Device::Settings::Set("consent_silent", true);
    auto& manager = StartIn("DE");
    Tap("AcceptTerms");
    // Brackets the time limit: play is still held back 6 seconds after the tap and free at 7.1
    // seconds.
    RunSeconds(6);
    EXPECT_FALSE(manager.CanProceedToGameplay());
    RunSeconds(1.1);
    EXPECT_TRUE(manager.CanProceedToGameplay());

    // Asked for by hand, the form brings up the loading screen. When no answer comes an alert
    // follows, and confirming it must also take the loading screen away.
    manager.ShowConsentForm();
    Until("MainlibLoadingScreen");
    Tap("AlertPositive");
    Gone("MainlibLoadingScreen");
}

TEST_F(Consent, MigratedAnswersCountAtOnce)
{
    // Answers under the older keys have to be in place before StartIn. The two saved providers
    // disagree, and the expected result follows DefaultConsentProvider, not ccpa.
    Prefs::SetInt("terms", 1);
    DataCache::SaveString("ccpa", R"({"ConsentGiven": false})");
    DataCache::SaveString("DefaultConsentProvider", R"({"ConsentGiven": true})");
    auto& manager = StartIn("CA");
    EXPECT_TRUE(manager.AreTermsAccepted() && manager.CanProceedToGameplay() && manager.Ads().IsConsentGiven());
    // The old terms and ccpa keys are removed once taken over, so they cannot be migrated a second
    // time.
    EXPECT_FALSE(Prefs::HasKey("terms") || Prefs::HasKey("ccpa"));
}

TEST_F(Consent, AnOldTargetedAdsFlagAloneMigratesToConsent)
{
    // The only old value here is this flag, with no saved provider beside it. It must become
    // targeted_ads = 1 even in Brazil, where a new player would have to choose.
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
    // Both calls go straight to the manager, without the panel. The second finds terms and consent
    // already given and must raise neither event again.
    manager.AcceptTermsAndTargetedAds();
    manager.AcceptTermsAndTargetedAds();
    EXPECT_EQ(given, 1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(Consent, OnlyTheFirstAnswerAndEuropeanChangesReachAnalytics)
{
    auto& manager = StartIn("US");
    Tap("AcceptTerms");
    // After the tap come a repeated acceptance, an acceptance of the terms alone and a withdrawal.
    // Of these four steps only the first may leave an event.
    manager.AcceptTermsAndTargetedAds();
    manager.AcceptTermsOnly();
    manager.Ads().WithdrawConsent();
    ManualRemoteConfig remote;
    // Analytics starts after the answers, so the events must have been kept until now. The frames
    // that follow let them go out.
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
    // In Europe the answer in the form comes after the terms were accepted, and it arrives as a
    // settings event.
    EXPECT_EQ(SentEvents("zq_targeted_ads_settings"), std::vector<Json>{Json::Parse(R"({"type": "consent"})")});
}

TEST_F(Consent, TheBridgeAnswersOnlyTheLatestCallerOfARequestAndOnlyOnce)
{
    Device::Settings::Set("country", "US");
    ThreadManager::InitializeAfterAssembliesLoaded();
    ThreadManager::InitializeAfterSceneLoad();
    auto& bridge = ConsentBridge::Instance();
    std::vector<std::string> answers;
    // Both helpers copy the name, because the callbacks run after the helper has returned, but
    // share the one list, which therefore records the order of the answers.
    const auto answer = [&](std::string name) { return [&answers, name] { answers.push_back(name); }; };
    const auto failure = [&](std::string name) {
        return [&answers, name](const std::string& reason) { answers.push_back(name + ": " + reason); };
    };
    bridge.RequestConsentInfoUpdate(answer("first"), failure("first"));
    // Made before the first request is answered, this one takes its place: "first" appears in the
    // list neither as a success nor as a failure.
    bridge.RequestConsentInfoUpdate(answer("second"), failure("second"));
    // Set between the requests, so the form fails while the information update still succeeds. It
    // also shows that a different kind of request does not displace the pending one.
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
    // Showing the prompt is not an answer; the status waits for the player's tap.
    EXPECT_FALSE(first.IsAttAnswered());
    Tap("DenyTracking");

    // A second manager with a new provider plays the next launch. It must find the refusal that
    // the first one left behind and raise no prompt, so the shared count stays at 1.
    AttManager next(std::make_unique<EditorAttProvider>(true));
    next.OnAttShown.Add([&] { ++prompts; });
    next.TryShowPopup();
    EXPECT_EQ(next.CurrentAttStatus(), AttStatus::Declined);
    EXPECT_EQ(prompts, 1) << "Only the first launch has a prompt to show.";
}

TEST_F(Consent, NativeDialogsCanBeChained)
{
    // The confirm callback opens the second dialog while the first is being answered. Typing Ada
    // must lead to "Hello Ada", and closing that must leave no alert behind.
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
