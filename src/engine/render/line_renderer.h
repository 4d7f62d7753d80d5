#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Tumbletile
{

/// A ribbon through a list of points, whose width and colour run from its start to its end.
class LineRenderer : public Renderer
{
public:
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions);
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);

    /// Whether the points are in world space, as at first, or in the object's.
    void SetUseWorldSpace(bool useWorldSpace);
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);

    /// Stretched along the line. Without one the line is plain, with smooth edges.
    void SetSprite(Sprite sprite);
    void SetBlend(BlendMode blend);

    void Draw(DrawList& list) override;

private:
    Vector2 SideAt(std::size_t index) const;

    std::vector<Vector3> _positions;
    Sprite _sprite;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor;
    Color _endColor;
    BlendMode _blend = BlendMode::Normal;
    bool _useWorldSpace = true;
};

}
