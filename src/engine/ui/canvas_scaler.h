#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace Tumbletile::Ui
{

/// Scales the root canvas on its object with the screen. At first the reference size always fits, and the canvas is
/// wider or taller than that where the screen's shape differs.
class CanvasScaler final : public Component
{
public:
    /// 0 keeps the reference width and 1 the reference height. None keeps at least both.
    std::optional<float> MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(std::optional<float> match);

    /// Screen pixels to a canvas unit.
    float ScaleFor(Vector2 screenSize) const;

    void OnAttach() override { RefitCanvas(); }

private:
    void RefitCanvas() const;

    Vector2 _reference = {1080, 1920};
    std::optional<float> _match;
};

}
