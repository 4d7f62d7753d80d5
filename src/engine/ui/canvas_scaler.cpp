/*
 * Works out the canvas scale from the screen size and has the canvas on the same object refit when
 * attached or when the match changes.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile::Ui
{

void CanvasScaler::SetMatchWidthOrHeight(std::optional<float> match)
{
    _match = match;
    RefitCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const
{
    const Vector2 ratio = screenSize / _reference;
    // A 1080 x 2400 screen has ratios 1 and 1.25. Without a match the scale is 1, and a match of
    // 0.5 gives about 1.118.
    return _match ? std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match) : std::min(ratio.x, ratio.y);
}

void CanvasScaler::RefitCanvas() const
{
    if (const auto canvas = Owner()->Get<Canvas>())
        canvas->FitToScreen();
}

}
