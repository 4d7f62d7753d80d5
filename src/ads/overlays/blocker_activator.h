#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <functional>

namespace Tumbletile
{

namespace Ui
{
class Button;
class Image;
}

/// Swallows taps while an interstitial opens. So that nobody is stranded, a tap dismisses it after three seconds, or
/// as soon as the ad has appeared.
class BlockerActivator final : public Component
{
public:
    static constexpr double TimeoutInSeconds = 3;

    struct Wiring
    {
        Ref<Ui::Button> button;
        Ref<Ui::Image> image;
    };

    explicit BlockerActivator(Wiring wiring) : _button(std::move(wiring.button)), _image(std::move(wiring.image)) {}

    /// `action` runs if the player dismisses the blocker.
    void Show(std::function<void()> action);
    void Hide(bool withCallback);

    double ElapsedTime() const;
    bool ShouldHandleTaps() const { return ElapsedTime() >= TimeoutInSeconds; }
    /// For the debug pages: tints it red, and green once it takes taps.
    void ToggleVisibility() { _isVisible = !_isVisible; }
    bool IsVisible() const { return _isVisible; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void HandleClick();
    void OnInterstitialShown() { _wasAdShown = true; }

    Ref<Ui::Button> _button;
    Ref<Ui::Image> _image;
    Color _originalColor;
    bool _isVisible = false;
    std::function<void()> _callbackAction;
    double _blockerShownTimestamp = 0;
    bool _wasAdShown = false;
};

/// The blocker's template: unseen, above the banners and below a full-screen ad.
Ref<SceneObject> BuildFullscreenAdInteractionBlocker(Ref<SceneObject> parent);

}
