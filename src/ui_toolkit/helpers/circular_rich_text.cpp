/*
 * Bends a label by giving it a glyph placer, a callback that turns a letter's flat anchor into an
 * offset and a rotation on a circle. Enabling the component, or changing the radius while it is
 * active, installs a new placer; disabling it installs an empty one.
 */
#include "ui_toolkit/helpers/circular_rich_text.h"

#include <algorithm>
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

GlyphPose CircularRichText::PoseOnCircle(float radius, float lineBottom, Vector2 anchor)
{
    const float lineRadius = radius + lineBottom;
    // Arc length over radius gives the angle: on a line radius of 100, x = 50 gives 0.5 radians,
    // which is about 28.6 degrees clockwise. A line radius of 0 has no angle and must not be
    // divided by.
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
    const Ref<Ui::Label> label = ReferenceComponent();
    // The radius is captured by value, so a new one needs a new placer.
    label->SetGlyphPlacer([radius = _radius, label](int character, Vector2 anchor) {
        const TextLayout& lines = label->Lines();
        const float lineBottom = lines.CharacterRect(std::clamp(character, 0, lines.CharacterCount())).y;
        return PoseOnCircle(radius, lineBottom, anchor);
    });
}

}
