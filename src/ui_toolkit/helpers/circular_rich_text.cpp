#include "ui_toolkit/helpers/circular_rich_text.h"

#include <cmath>
#include <numbers>

namespace Tumbletile
{

void CircularRichText::SetRadius(float radius)
{
    _radius = radius;
    if (IsActiveAndEnabled())
        UpdateTextCurve();
}

GlyphPose CircularRichText::PoseOnCircle(float radius, Vector2 anchor)
{
    const float lineRadius = radius + anchor.y;
    const float radians = lineRadius == 0 ? 0 : anchor.x / lineRadius;
    const Vector2 place = Vector2{std::sin(radians), std::cos(radians)} * lineRadius;
    return {.offset = place - anchor, .degrees = -radians * 180 / std::numbers::pi_v<float>};
}

void CircularRichText::OnDisable()
{
    if (const auto& label = ReferenceComponent())
        label->SetGlyphPlacer({});
}

void CircularRichText::UpdateTextCurve() const
{
    ReferenceComponent()->SetGlyphPlacer(
        [radius = _radius](int, Vector2 anchor) { return PoseOnCircle(radius, anchor); });
}

}
