#pragma once

#include "engine/ui/label.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

/// Bends the label on its object clockwise round a circle about the object's origin, with x = 0 at the top.
class CircularRichText final : public ComponentReferenceBehaviour<Ui::Label>
{
public:
    explicit CircularRichText(float radius = 10) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    /// For the letter whose baseline has its middle at `anchor`, on a line whose lowest point is at `lineBottom`: the
    /// baseline runs on the circle of the radius plus that. A lower line runs on a smaller circle.
    static GlyphPose PoseOnCircle(float radius, float lineBottom, Vector2 anchor);

    void OnEnable() override { UpdateTextCurve(); }
    void OnDisable() override;

private:
    void UpdateTextCurve() const;

    float _radius;
};

}
