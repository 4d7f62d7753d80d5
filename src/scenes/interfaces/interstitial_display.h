#pragma once

#include <functional>

namespace Tumbletile
{

/// A panel that can show an interstitial as it opens, with the chance given, and goes on with `callback` after it.
class IInterstitialDisplay
{
public:
    virtual ~IInterstitialDisplay() = default;

    virtual void ShowInterstitial(std::function<void()> callback, float probability) = 0;
};

}
