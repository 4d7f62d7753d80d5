#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Tumbletile
{

/// A ribbon through a list of points in world space, whose width and colour run from its start to its end.
class LineRenderer : public Renderer
{
public:
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions);

    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);

    void Draw(DrawList& list) override;

private:
    Vector2 SideAt(std::size_t index) const;

    std::vector<Vector3> _positions;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor;
    Color _endColor;
};

}
