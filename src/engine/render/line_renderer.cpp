/*
 * Turns a list of points into one textured ribbon mesh, built anew on each draw. The setters pass
 * new values through `ChangeVisible`; `Draw` then measures the path in x and y, blends width and
 * colour by the distance covered, and takes from `SideAt` the direction and stretch of the offset
 * to the ribbon's two edges.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/visible_change.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

/// Keeps a sharp corner from growing a long spike.
constexpr float LongestMitre = 2;

/// A white band between two clear rows, which filtering turns into smooth edges.
const Sprite& PlainLine()
{
    static const Sprite line = [] {
        Bitmap band = {1, 16, Bitmap::Pixels(16, 0xFFFFFFFF)};
        band.pixels.front() = band.pixels.back() = 0;
        return Sprite::FromBitmap(band);
    }();
    return line;
}

}

void LineRenderer::SetPositions(std::vector<Vector3> positions)
{
    ChangeVisible(_positions, std::move(positions));
}

void LineRenderer::SetWidth(float start, float end)
{
    ChangeVisible(_startWidth, start);
    ChangeVisible(_endWidth, end);
}

void LineRenderer::SetColors(Color start, Color end)
{
    ChangeVisible(_startColor, start);
    ChangeVisible(_endColor, end);
}

void LineRenderer::Draw(DrawList& list)
{
    std::vector<float> distances = {0};
    for (std::size_t index = 1; index < _positions.size(); ++index)
        distances.push_back(distances.back() + Distance(_positions[index - 1].XY(), _positions[index].XY()));
    // No points, a single point or points that all coincide give a length of 0, by which `along`
    // would divide.
    if (distances.back() <= 0)
        return;

    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (std::size_t index = 0; index < _positions.size(); ++index)
    {
        const float along = distances[index] / distances.back();
        const Vector2 side = SideAt(index) * (Math::Lerp(_startWidth, _endWidth, along) / 2);
        const Color color = Lerp(_startColor, _endColor, along);
        const int next = static_cast<int>(vertices.size());
        // Two triangles join the pair of vertices pushed just below to the pair before: at the
        // second point `next` is 2, which gives 0, 2, 3 and 0, 3, 1.
        if (index > 0)
            indices.insert(indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
        vertices.push_back({_positions[index].XY() - side, {along, 0}, color});
        vertices.push_back({_positions[index].XY() + side, {along, 1}, color});
    }
    list.SetTransform(Matrix::Identity());
    list.AddMesh(PlainLine(), vertices, indices);
}

Vector2 LineRenderer::SideAt(std::size_t index) const
{
    const Vector2 point = _positions[index].XY();
    const Vector2 in = (point - _positions[index > 0 ? index - 1 : index].XY()).Normalized();
    const Vector2 out = (_positions[std::min(index + 1, _positions.size() - 1)].XY() - point).Normalized();
    const Vector2 direction = (in + out).Normalized();
    // At a right-angled turn both dots are about 0.71, so the side grows to 1.41 and both segments
    // keep their full width. The floor of 1/2 limits it to 2.
    const float narrowing = std::max({Dot(direction, in), Dot(direction, out), 1 / LongestMitre});
    return Vector2{-direction.y, direction.x} / narrowing;
}

}
