/*
 * Builds the legal rows and connects them to the browser and to the ad consent provider. The
 * builder creates the rows for both ways of changing consent, and Setup then shows the one that
 * fits the provider's consent type. The targeted ads toggle is only a display: a tap on its row
 * opens a prompt, and the provider's events bring the toggle up to date.
 */
#include "ui_toolkit/settings/services/legal_settings_sub_panel.h"

#include "app_core/declination/app_declination.h"
#include "app_core/declination/app_declination_manager.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/consent_ui_utility.h"
#include "platform/native/native.h"
#include "ui_toolkit/settings/settings_template.h"
#include "ui_toolkit/settings/sub_panel_template.h"
#include "ui_toolkit/settings/views/zq_toggle_switch.h"

namespace Tumbletile
{

namespace
{

// The row's root is returned because it carries the button, and can also be shown or hidden as a
// whole.
Ui::Node BuildLinkRow(Ui::Node list, std::string name, const Kit::Art& icon, const Kit::Text& title)
{
    const SettingsRow row = BuildSettingsRow(list, std::move(name), RowKind::Button, icon, title);
    BuildRowArrow(row.line);
    return row.root;
}

}

void LegalSettingsSubPanel::Setup()
{
    IWithdrawableConsentProvider& consent = ConsentManager::Instance().Ads();
    // This row appears for Ump and the targeted ads row for TargetedAds. A consent type that is
    // neither hides both.
    _ui.consentButtonVisual->SetActive(consent.GetConsentType() == ConsentType::Ump);
    _ui.consentFormShowButton->OnClick.Add([] { ConsentManager::Instance().ShowConsentForm().Forget(); });

    _ui.targetedAdsVisual->SetActive(consent.GetConsentType() == ConsentType::TargetedAds);
    _ui.toggle->SetIsOnWithoutNotify(consent.IsConsentGiven());
    // The toggle must not flip under a tap, since the player may still turn the prompt down.
    _ui.toggle->SetInteractable(false);
    // The consent is read at the tap, not at setup, so the prompt asks for the opposite of what
    // holds then: withdrawal if it is given, consent if it is not.
    _ui.hiddenButton->OnClick.Add(
        [&consent] { ConsentUiUtility::PromptForConsentChange(!consent.IsConsentGiven(), [] {}); });
    // The toggle moves only when the provider reports a change, whether that came from this row or
    // from elsewhere.
    consent.OnConsentGiven.Add(this, [this] { _ui.toggle->SetIsOn(true); });
    consent.OnConsentWithdrawn.Add(this, [this] { _ui.toggle->SetIsOn(false); });

    // The link is looked up at each tap, so it follows whichever declination is current by then.
    _ui.privacy->OnClick.Add([] { Native::OpenUrl(AppDeclinationManager::Current()->privacyAndPolicyLink); });
    _ui.terms->OnClick.Add([] { Native::OpenUrl(AppDeclinationManager::Current()->userAgreementLink); });
}

Ref<SettingsSubPanel> BuildLegalSubPanel(Ui::Node parent)
{
    const ModalFrame frame = BuildSubPanelFrame(parent, "LegalSubPanel");
    const Ui::Node terms =
        BuildLinkRow(frame.inner, "LegalTerms", "glyphs/document", Localized("settings_terms", "Terms of use"));
    BuildSettingsSeparator(frame.inner);
    const Ui::Node privacy =
        BuildLinkRow(frame.inner, "LegalPrivacy", "glyphs/lock", Localized("settings_privacy", "Privacy policy"));
    BuildSettingsSeparator(frame.inner);
    const SettingsRow ads = BuildSettingsRow(frame.inner, "LegalTargetedAds", RowKind::Button, "glyphs/person",
                                             Localized("settings_targeted_ads", "Personalised ads"));
    const Ui::Node form = BuildLinkRow(frame.inner, "LegalConsentForm", "glyphs/person",
                                       Localized("settings_consent_form", "Privacy options"));
    // The ads row serves both as the part that is hidden and as the button, and so does the
    // consent form row.
    return frame.root.Add<LegalSettingsSubPanel>({
        .window = frame.setup,
        .terms = terms,
        .privacy = privacy,
        .targetedAdsVisual = ads.root,
        .toggle = BuildToggleSwitch(ads.line),
        .hiddenButton = ads.root,
        .consentButtonVisual = form,
        .consentFormShowButton = form,
    });
}

}
