#include "platform/consent/consent_panel_view.h"

#include "app_core/declination/app_declination_manager.h"
#include "engine/host/application.h"
#include "foundation/utilities/simple_open_hyperlinks.h"
#include "kit/kit.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/consent_utilities.h"

namespace Tumbletile
{
namespace
{

constexpr const char* OptInDisclaimerFallback =
    "By playing our game, you confirm you accept our privacy policy and terms and conditions.\n\n"
    "<link=\"{0}\"><u>Terms of Service</u></link>        <link=\"{1}\"><u>Privacy Policy</u></link>\n\n"
    "This app uses targeted advertising. Click 'Accept' to confirm you're happy for us to share your data with our "
    "partners, so you get personalised ads. You're also confirming you're over 16, and that you understand some of "
    "the ads might not be relevant.\n\nYou can change your mind later within the settings of the app. And you can find "
    "out more about our partners and how we use your data in our Privacy Policy.";

constexpr const char* OptOutDisclaimerFallback =
    "By pressing \"Play\", I confirm that I have read and accepted the\n"
    "<link=\"{0}\"><u>Terms & Conditions</u></link> and <link=\"{1}\"><u>Privacy Policy</u></link>";

void AddDisclaimer(Ui::Node body, const Kit::Text& text)
{
    const auto app = AppDeclinationManager::Current();
    Kit::Caption(body, text.With(app->userAgreementLink, app->privacyAndPolicyLink))
        .Named("Disclaimer")
        .TakeTaps()
        .With<SimpleOpenHyperlinks>();
}

}

void ConsentPanelView::OnCreate()
{
    _ui.optInAcceptButton->OnClick.Add(this, [this] { Answer(true); });
    _ui.optOutAcceptButton->OnClick.Add(this, [this] { Answer(true); });
    _ui.nonRelevantAdsButton->OnClick.Add(this, [this] { Answer(false); });
    _ui.optInCountryConsentView->SetActive(ConsentUtilities::IsOptInUser());
    _ui.optOutCountryConsentView->SetActive(!ConsentUtilities::IsOptInUser());
}

void ConsentPanelView::Answer(bool allowsTargetedAds)
{
    if (allowsTargetedAds)
        ConsentManager::Instance().AcceptTermsAndTargetedAds();
    else
        ConsentManager::Instance().AcceptTermsOnly();
    Owner()->SetActive(false);
    OnContinueLoading.Invoke();
}

Ref<ConsentPanelView> BuildConsentPanelView(Ui::Node parent)
{
    const auto root = parent.Child("ConsentPanel").Hidden();
    const auto title = Localized("consent_welcome", "Welcome!");

    const auto optIn = Kit::Dialog(root, "OptInCountryView", title, {.closable = false});
    AddDisclaimer(optIn.body, Localized("ml_gdpr_consent_opt_in_disclaimer", OptInDisclaimerFallback));
    const auto accept = Kit::Button(optIn.body, "AcceptTerms", Tone::Go, Localized("consent_accept", "Accept"));
    const auto refuse = Kit::LinkButton(optIn.body, "NonRelevantAds",
                                        Localized("consent_non_relevant_ads", "Play with less relevant ads"));

    const auto optOut = Kit::Dialog(root, "OptOutCountryView", title, {.closable = false});
    Kit::Icon(optOut.body, "mascot/duck", 380);
    Kit::Body(
        optOut.body,
        Localized("ml_consent_opt_out_prompt", "Press 'Play' to start playing \n{0}").With(Application::ProductName()));
    const auto play = Kit::Button(optOut.body, "AcceptTerms", Tone::Go, Localized("consent_play", "Play"),
                                  {.size = Kit::ButtonSize::Large});
    AddDisclaimer(optOut.body, Localized("ml_consent_opt_out_disclaimer", OptOutDisclaimerFallback));

    return root.Add<ConsentPanelView>({
        .optInCountryConsentView = optIn.root,
        .optInAcceptButton = accept,
        .nonRelevantAdsButton = refuse,
        .optOutCountryConsentView = optOut.root,
        .optOutAcceptButton = play,
    });
}

Ref<SceneObject> BuildMainlibLoadingScreen(Ref<SceneObject> parent)
{
    const auto canvas = Kit::Canvas("MainlibLoadingScreen", Kit::Layer::SystemDialogs, parent, -1);
    Kit::BusyOverlay(canvas);
    return canvas;
}

}
