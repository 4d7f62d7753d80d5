#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Canvas;
class CanvasGroup;
}

/// The frost that covers the edges of the screen while the countdown is frozen.
class FreezePowerUpAnimation : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Canvas> parentCanvas;
        Ref<Ui::CanvasGroup> parentCanvasGroup;
        Ref<SceneObject> fallingParticles;
        Ref<SceneObject> fallingParticles2;
        float freezePowerUpFadeInDuration = 0.5f;
    };

    explicit FreezePowerUpAnimation(Wiring wiring) : _parts(std::move(wiring)) {}

    void SetupEvents() { HideAtOnce(); }
    void OnCloseLevel() { HideAtOnce(); }

    void OnTimerStateChanged(float timeRemaining, bool frozen, float frozenCurrentDuration, int frozenMaxDuration);

private:
    void HideAtOnce();
    void EnableAnimation(bool enable, bool instant);

    Wiring _parts;
    bool _isEnabled = false;
};

/// The overlay on a canvas of its own, hidden.
Ref<FreezePowerUpAnimation> BuildFreezeOverlay();

}
