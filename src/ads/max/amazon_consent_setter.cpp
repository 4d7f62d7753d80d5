/*
 * Asks for the ads consent only once the player is known to be American, and writes it as one of
 * two fixed strings.
 */
#include "ads/max/amazon_consent_setter.h"

#include "platform/consent/consent_manager.h"
#include "platform/consent/consent_utilities.h"

namespace Tumbletile::AmazonConsentSetter
{

void FillConsent(Device::BidRequest& request)
{
    if (!ConsentUtilities::IsAmericanUser())
        return;
    const bool isConsentGiven = ConsentManager::Instance().Ads().IsConsentGiven();
    request.customTargets.Set(UsPrivacyKey, isConsentGiven ? UsPrivacyOptInValue : UsPrivacyOptOutValue);
}

}
