#pragma once

#include "device/ads/ad_format.h"
#include "engine/ui/node.h"
#include "runtime/event.h"

namespace Tumbletile::Device
{

/// An interstitial or a rewarded video on the screen. As on a phone, the game's time stands still behind it.
class FullscreenAdView final : public Component
{
public:
    static constexpr float VideoSeconds = 5;

    /// All empty for an interstitial.
    struct Wiring
    {
        Ui::Node progress = {};
        Ui::Node countdown = {};
        Ui::Node continueButton = {};
    };

    static Ref<FullscreenAdView> Open(AdFormat format, int houseAd);

    explicit FullscreenAdView(Wiring wiring) : _video(std::move(wiring)) {}

    Event<> OnClicked;
    Event<> OnVideoEnded;
    /// Raised by the player's close, and not by `Remove`.
    Event<> OnClosed;

    void Remove();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void PlayVideo();
    void Close();

    Wiring _video;
    float _watchedSeconds = 0;
    int _shownSecondsLeft = 0;
    float _gameTimeScale = 1;
};

}
