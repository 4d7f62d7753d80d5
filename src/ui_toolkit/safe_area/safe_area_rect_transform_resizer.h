#pragma once

#include "engine/scene/component.h"
#include "runtime/event.h"

namespace Tumbletile
{

namespace Ui
{
class RectTransform;
}

/// On a canvas: keeps a rectangle, or else the child named "SafeArea", anchored to the safe area as that changes.
class SafeAreaRectTransformResizer final : public Component
{
public:
    explicit SafeAreaRectTransformResizer(Ref<Ui::RectTransform> safeAreaTransform = {})
        : _safeAreaTransform(std::move(safeAreaTransform))
    {
    }

    /// Raised once for each change, while there is a resizer.
    static Event<>& OnResolutionOrOrientationChanged();

    void OnCreate() override;

private:
    void ApplySafeArea() const;
    void OnScreenChanged() const;

    Ref<Ui::RectTransform> _safeAreaTransform;
};

}
