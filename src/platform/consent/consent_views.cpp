/*
 * Connects the consent panel's buttons to the consent manager and fills in its texts. A click
 * first records the answer with the manager and then raises the view's event, which lets the panel
 * close and loading continue. The opt-in view adds a second button to the shared accept button,
 * while the opt-out view adds a prompt.
 */
#include "platform/consent/consent_views.h"

#include "app_core/declination/app_declination_manager.h"
#include "platform/consent/consent_manager.h"
#include "platform/localization/localization_controller.h"
#include "platform/localization/localized_rich_text.h"

namespace Tumbletile
{
namespace
{

std::vector<std::string> Links()
{
    // The order must match the placeholders in both disclaimers: the agreement link fills {0} and
    // the privacy link {1}.
    const auto app = AppDeclinationManager::Current();
    return {app->userAgreementLink, app->privacyAndPolicyLink};
}

}

const char* const OptInCountryView::DisclaimerFallback =
    "By playing our game, you confirm you accept our privacy policy and terms and conditions.\n\n"
    "<link=\"{0}\"><u>Terms of Service</u></link>        <link=\"{1}\"><u>Privacy Policy</u></link>\n\n"
    "This app uses targeted advertising. Click 'Accept' to confirm you're happy for us to share your data with our "
    "partners, so you get personalised ads. You're also confirming you're over 16, and that you understand some of "
    "the ads might not be relevant.\n\nYou can change your mind later within the settings of the app. And you can find "
    "out more about our partners and how we use your data in our Privacy Policy.";

const char* const OptOutCountryView::DisclaimerFallback =
    "By pressing \"Play\", I confirm that I have read and accepted the\n"
    "<link=\"{0}\"><u>Terms & Conditions</u></link> and <link=\"{1}\"><u>Privacy Policy</u></link>";

void ASingleButtonCountryView::OnCreate()
{
    _acceptButton->OnClick.Add(this, [this] {
        // The answer is recorded before the event, so listeners that go on loading find it already
        // in place.
        ConsentManager::Instance().AcceptTermsAndTargetedAds();
        OnContinueLoading.Invoke();
    });
}

void OptInCountryView::OnCreate()
{
    // The base call wires the accept button; without it only the button for less relevant ads
    // would respond.
    ASingleButtonCountryView::OnCreate();
    _nonRelevantAdsButton->OnClick.Add(this, [this] {
        ConsentManager::Instance().AcceptTermsOnly();
        OnContinueLoading.Invoke();
    });
}

void OptInCountryView::OnStart()
{
    _disclaimerText->SetLocalizationKey(DisclaimerKey, DisclaimerFallback, Links());
}

void OptOutCountryView::OnStart()
{
    _promptText->SetLocalizationKey(PromptKey, PromptFallback, {LocalizationController::ProductName()});
    _disclaimerText->SetLocalizationKey(DisclaimerKey, DisclaimerFallback, Links());
}

}
