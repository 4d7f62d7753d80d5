#pragma once

#include "ads/interstitial_show_event.h"

#include <functional>

namespace Tumbletile
{

/// The game's one way to an interstitial.
class InterstitialMediator
{
public:
    /// The ads module has started. Its pacing may still refuse.
    static bool WillShowInterstitial();

    /// `callback` runs once: when the ad has closed, or at once when none shows. An ad that shows mutes the game, and
    /// it is for the callback to restore the volume.
    static void ShowInterstitial(std::function<void()> callback, InterstitialShowEvent showEvent,
                                 std::function<void()> actionIfInterstitialActuallyShown = {});
};

}
