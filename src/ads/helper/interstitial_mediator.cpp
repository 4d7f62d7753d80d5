/*
 * Passes a request for an interstitial on to the ads module, and answers the callback itself when
 * there is nothing to ask.
 */
#include "ads/helper/interstitial_mediator.h"

#include "ads/ads.h"
#include "engine/audio/audio.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

bool InterstitialMediator::WillShowInterstitial()
{
    const auto ads = Ads::Instance();
    return ads && ads->Interstitial();
}

void InterstitialMediator::ShowInterstitial(std::function<void()> callback, InterstitialShowEvent showEvent,
                                            std::function<void()> actionIfInterstitialActuallyShown)
{
    // `Show` takes the callback over, so a refusal by it is not answered here; a second call would
    // break the promise of one run.
    if (!WillShowInterstitial())
        CallIfSet(callback);
    else if (Ads::Instance()->Interstitial()->Show(showEvent, std::move(callback)))
    {
        CallIfSet(actionIfInterstitialActuallyShown);
        Audio::SetMasterVolume(0);
    }
}

}
