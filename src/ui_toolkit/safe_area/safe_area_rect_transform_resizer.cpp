/*
 * Re-anchors a rectangle on each resize notice and announces size changes through an event that
 * all resizers share.
 */
#include "ui_toolkit/safe_area/safe_area_rect_transform_resizer.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "ui_toolkit/safe_area/safe_anchors.h"

#include <utility>

namespace Tumbletile
{

namespace
{

// Shared by all resizers, so that one change is announced once.
Vector2& LastResolution()
{
    static Vector2 resolution;
    return resolution;
}

}

Event<>& SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged()
{
    static Event<> changed;
    return changed;
}

void SafeAreaRectTransformResizer::OnCreate()
{
    for (const auto& child : Owner()->Children())
    {
        // A rectangle given to the constructor wins; otherwise the first matching child is taken.
        if (!_safeAreaTransform && child->Name() == "SafeArea")
            _safeAreaTransform = child->Get<Ui::RectTransform>();
    }
    LastResolution() = Screen::Size();
    Screen::OnResized().Add(this, &SafeAreaRectTransformResizer::OnScreenChanged);
    ApplySafeArea();
}

void SafeAreaRectTransformResizer::ApplySafeArea() const
{
    if (_safeAreaTransform)
        AnchorToSafeArea(*_safeAreaTransform);
}

void SafeAreaRectTransformResizer::OnScreenChanged() const
{
    // Runs even at an unchanged size, since the safe area can differ on its own.
    ApplySafeArea();
    // The first resizer to get here stores the new size, so the others find no difference and stay
    // silent.
    if (std::exchange(LastResolution(), Screen::Size()) != Screen::Size())
        OnResolutionOrOrientationChanged().Invoke();
}

}
