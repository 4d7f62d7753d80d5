#pragma once

#include "engine/math/color.h"
#include "runtime/ref.h"

#include <optional>

namespace Tumbletile
{

class SceneObject;

namespace Ui
{
class Image;
}

/// `SlideFromLeft` moves leftwards, so it enters at the right edge; `SlideFromRight` is its mirror image.
enum class PanelAnimation
{
    Fade,
    SlideUp,
    SlideFromLeft,
    SlideFromRight,
    SlideFromTop,
    Scale,
    None,
};

/// How a panel opens and closes. The defaults suit a popup.
struct PanelSettings
{
    PanelAnimation openAnimation = PanelAnimation::Scale;
    PanelAnimation closeAnimation = PanelAnimation::Scale;

    /// Stops scaled time from the start of an opening to the end of the closing. It needs `unscaledTime`.
    bool pauseGameOnOpen = false;
    bool unscaledTime = true;

    /// Anchors the container to the safe area, which the kit's dialogs and pages keep to by themselves.
    bool accomodateForSafeArea = false;
    bool oneAndAHalfSafeArea = false;

    /// What a finished closing switches off.
    bool disableParentCanvas = true;
    bool dontDisableContainer = false;
    bool startDisabled = true;

    /// Takes the place of the background's own colour.
    std::optional<Color> overrideColor = {};
};

/// What a panel's template hands it. The functions in panel_template.h make one.
struct PanelSetup
{
    /// The content that is animated.
    Ref<SceneObject> container;

    /// For a `PanelWithBackground`.
    Ref<Ui::Image> background = {};
    PanelSettings settings = {};
};

}
