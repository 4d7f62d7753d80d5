/*
 * Applies a change of the advertising toggle: switching on takes effect at once, while switching
 * off waits for the player's answer in a native question.
 */
#include "platform/consent/consent_ui_utility.h"

#include "kit/text.h"
#include "platform/consent/consent_manager.h"
#include "platform/native_popups/native_popups.h"

namespace Tumbletile::ConsentUiUtility
{

void PromptForConsentChange(bool newValue, std::function<void()> onConsentKept)
{
    if (newValue)
        return ConsentManager::Instance().Ads().GiveConsent();
    // Nothing is withdrawn until the second choice is made. The first choice runs the caller's
    // callback, where a toggle can be set back; that callback is not used when consent is given.
    NativePopups::Question(
        Localized("ml_gdpr_consent_settings_popup_title", "Personalised ads").Resolve(),
        Localized("ml_gdpr_consent_settings_popup_message", "You will see as many ads, but they will suit you less.")
            .Resolve(),
        Localized("ml_gdpr_consent_settings_popup_keep", "Keep them").Resolve(), std::move(onConsentKept),
        Localized("ml_gdpr_consent_settings_popup_revoke", "Switch them off").Resolve(),
        [] { ConsentManager::Instance().Ads().WithdrawConsent(); });
}

}
