#pragma once

#include "engine/scene/component.h"

#include <array>

namespace Tumbletile
{

class AdTimersHandler;
struct AdsPermissions;

namespace Ui
{
class Label;
}

/// The overlay of a test device that shows, each frame, the timers of the four ad units. The general view of the ads
/// debug page makes it on an object of its own that outlives the scenes, and shows or hides it.
class TimerDebugger final : public Component
{
public:
    static constexpr const char* NoHandlersText = "TimerDebugger doesn't support the currently loaded classes.";

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// What the overlay shows now.
    std::string Text();

private:
    void ClearHandlers(const AdsPermissions&);
    /// The footer's, the rectangle's, the interstitial's and the video's, as far as each unit is a real one.
    const std::array<Ref<const AdTimersHandler>, 4>& Handlers();

    Ref<Ui::Label> _label;
    std::array<Ref<const AdTimersHandler>, 4> _handlers;
};

}
