/*
 * Turns rectangles, sprites, sliced sprites and meshes into coloured, textured triangles in screen
 * pixels, grouped into batches. `Begin` empties the list and leaves the whole screen as the only
 * clip; the view, transform and clips set after it apply to the shapes added later. A shape asks
 * the atlas for a region at about the size it is shown, turns fractions of the picture into places
 * on the page, and passes convex polygons to `AddPolygon`. That cuts them to the innermost clip,
 * and `Append` adds what is left in painting order.
 */
#include "engine/render/draw_list.h"

#include "engine/render/atlas.h"
#include "engine/render/transformed_rect.h"
#include "runtime/exception.h"

#include <algorithm>
#include <array>

namespace Tumbletile
{

namespace
{

using Vertex = DrawList::Vertex;

constexpr Rect WholePicture = {0, 0, 1, 1};

// Used on vertex colours; the atlas is asked for a grey picture separately. The weights add up to
// 1, so white stays white, while pure red becomes 0.3 in all three channels.
Color Finished(Color color, bool grey)
{
    if (grey)
        color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {Math::Clamp01(color.r), Math::Clamp01(color.g), Math::Clamp01(color.b), Math::Clamp01(color.a)};
}

Rect BoundsOf(std::span<const Vertex> corners)
{
    Vector2 min = corners[0].position;
    Vector2 max = min;
    for (const Vertex& corner : corners)
    {
        min = Min(min, corner.position);
        max = Max(max, corner.position);
    }
    return Rect::FromMinMax(min, max);
}

/// The part of a convex polygon that lies at least `distance` along `normal`.
std::vector<Vertex> Cut(std::span<const Vertex> corners, Vector2 normal, float distance)
{
    std::vector<Vertex> kept;
    for (std::size_t index = 0; index < corners.size(); ++index)
    {
        // Walks the edges in order, the last one leading back to the first corner, so the result
        // is again a convex polygon in the same order. A corner exactly on the line counts as
        // inside, and an empty polygon stays empty.
        const Vertex& from = corners[index];
        const Vertex& to = corners[(index + 1) % corners.size()];
        const float fromDepth = Dot(from.position, normal) - distance;
        const float toDepth = Dot(to.position, normal) - distance;
        if (fromDepth >= 0)
            kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0))
        {
            // The depths lie on different sides of the line, so the divisor cannot be zero. From
            // depth 3 to depth -1, the crossing is at t = 3 / 4.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    return kept;
}

/// How large the whole picture would be on the screen if all of it were stretched like this triangle.
Vector2 PixelsOfWholePicture(const std::array<Vertex, 3>& triangle)
{
    const auto& [a, b, c] = triangle;
    const Vector2 uvB = b.uv - a.uv;
    const Vector2 uvC = c.uv - a.uv;
    // A triangle that covers next to no part of the picture says nothing about its size, and
    // dividing by its area would blow up.
    const float area = Math::Abs(Cross(uvB, uvC));
    if (area < 1e-6f)
        return {};
    const Vector2 toB = b.position - a.position;
    const Vector2 toC = c.position - a.position;
    // Solves for how far the screen position moves when u or v goes from 0 to 1. If half of u
    // spans 100 pixels across and half of v spans 50 upward, the area is 0.25 and the result is
    // 200 by 100.
    return Vector2{(toB * uvC.y - toC * uvB.y).Length(), (toC * uvB.x - toB * uvC.x).Length()} / area;
}

/// The four lines that cut one axis into three slices.
std::array<float, 4> SliceLines(float start, float length, float lowBorder, float highBorder)
{
    // A negative length runs the lines backwards, which mirrors the slices. With borders of 10 and
    // 20, start 0 and length 100 give 0, 10, 80, 100; start 100 and length -100 give 100, 90, 20,
    // 0.
    const float direction = Math::Sign(length);
    return {start, start + lowBorder * direction, start + length - highBorder * direction, start + length};
}

}

DrawList::DrawList(Atlas& atlas) : _atlas(atlas) {}

void DrawList::Begin(Vector2 screenSize)
{
    _background = Color::Black();
    _clips = {Rect::FromMinMax({}, screenSize)};
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    SetView(Matrix::Identity());
}

void DrawList::SetView(const Matrix& worldToScreen)
{
    // This also discards the transform, so `SetTransform` has to follow `SetView`.
    _view = _toScreen = worldToScreen;
}

void DrawList::SetTransform(const Matrix& localToWorld)
{
    // Starts from the view each time: a new transform replaces the last one and does not add to
    // it.
    _toScreen = _view * localToWorld;
}

void DrawList::PushClip(Rect area)
{
    PushScreenClip(ToScreen(area));
}

void DrawList::PushScreenClip(Rect pixels)
{
    // An inner clip can only narrow the outer one, so looking at the top of the stack is enough.
    _clips.push_back(_clips.back().Intersection(pixels));
}

void DrawList::PopClip()
{
    // The screen's own clip stays at the bottom, so that `_clips.back()` remains valid.
    if (_clips.size() <= 1)
        throw InvalidOperationException("No clip was pushed");
    _clips.pop_back();
}

Rect DrawList::ToScreen(Rect area) const
{
    return TransformedRect(_toScreen, area);
}

bool DrawList::IsVisible(Rect area) const
{
    const Rect pixels = ToScreen(area);
    return !pixels.IsEmpty() && !_clips.back().IsEmpty() && pixels.Overlaps(_clips.back());
}

void DrawList::AddRect(Rect area, const Paint& paint)
{
    AddSprite({}, area, paint);
}

void DrawList::AddSprite(const Sprite& sprite, Rect area, const Paint& paint)
{
    AddSpritePart(sprite, area, WholePicture, paint);
}

void DrawList::AddSpritePart(const Sprite& sprite, Rect area, Rect part, const Paint& paint)
{
    // Leaving here, before the atlas is asked, keeps hidden sprites from taking up room on its
    // pages. It also keeps the division by the part's size from meeting a zero.
    if (paint.tint.a <= 0 || part.width == 0 || part.height == 0 || !IsVisible(area))
        return;
    // The atlas wants the size of the whole picture: half a picture shown 100 pixels wide asks for
    // 200.
    AddQuad(RegionFor(sprite, area.Size() / part.Size() * AxisScale(), paint.grey), area.Min(), area.Max(), part,
            paint);
}

void DrawList::AddSliced(const Sprite& sprite, Rect area, float borderScale, const Paint& paint, bool fillCenter)
{
    if (!sprite || !sprite.HasBorders())
        return AddSprite(sprite, area, paint);
    if (paint.tint.a <= 0 || !IsVisible(area))
        return;

    const Borders borders = sprite.GetBorders();
    const Vector2 size = sprite.Size();
    // Shrinks the borders evenly when they would overlap: 10 + 10 in an area 10 wide gives at most
    // 0.5. An axis without borders divides by zero, which gives infinity and so sets no limit.
    const float scale = std::min({borderScale, Math::Abs(area.width) / (borders.left + borders.right),
                                  Math::Abs(area.height) / (borders.bottom + borders.top)});
    const auto xs = SliceLines(area.x, area.width, borders.left * scale, borders.right * scale);
    const auto ys = SliceLines(area.y, area.height, borders.bottom * scale, borders.top * scale);
    const auto us = SliceLines(0, 1, borders.left / size.x, borders.right / size.x);
    const auto vs = SliceLines(0, 1, borders.bottom / size.y, borders.top / size.y);

    // Asks for the size at which the borders are shown, not that of the area, since only the
    // middle slices stretch.
    const AtlasRegion region = RegionFor(sprite, size * scale * AxisScale(), paint.grey);
    for (std::size_t row = 0; row < 3; ++row)
    {
        for (std::size_t column = 0; column < 3; ++column)
        {
            const bool isLeftOut = row == 1 && column == 1 && !fillCenter;
            // Slices without width or height, such as that of a missing border, would add only
            // empty triangles.
            if (isLeftOut || xs[column] == xs[column + 1] || ys[row] == ys[row + 1])
                continue;
            AddQuad(region, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                    Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), paint);
        }
    }
}

void DrawList::AddMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                       const Paint& paint)
{
    if (paint.tint.a <= 0 || indices.size() < 3)
        return;
    std::vector<Vertex> projected;
    projected.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices)
        projected.push_back({Project(vertex.position), vertex.uv, Finished(vertex.color * paint.tint, paint.grey)});

    auto triangleAt = [&](std::size_t first) {
        return std::array{projected.at(indices[first]), projected.at(indices[first + 1]),
                          projected.at(indices[first + 2])};
    };
    Vector2 shown;
    // The most stretched triangle decides the picture's size. Indices past the last full triangle
    // are ignored, and one outside the vertices makes `at` throw here, before anything is
    // appended.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
        shown = Max(shown, PixelsOfWholePicture(triangleAt(first)));

    const AtlasRegion region = RegionFor(sprite, shown, paint.grey);
    // Only now may the coordinates become places on the page, since the size above was measured in
    // fractions of the picture.
    for (Vertex& vertex : projected)
        vertex.uv = region.At(vertex.uv);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
        AddPolygon(triangleAt(first), region.page, paint.blend);
}

Vector2 DrawList::Project(Vector2 point) const
{
    return {_toScreen.xAxis.x * point.x + _toScreen.yAxis.x * point.y + _toScreen.origin.x,
            _toScreen.xAxis.y * point.x + _toScreen.yAxis.y * point.y + _toScreen.origin.y};
}

Vector2 DrawList::AxisScale() const
{
    // The lengths of the axes hold the scale even when the shape is turned.
    return {_toScreen.xAxis.Length(), _toScreen.yAxis.Length()};
}

AtlasRegion DrawList::RegionFor(const Sprite& sprite, Vector2 shownPixels, bool grey)
{
    // Plain rectangles use the white sprite, never in grey: their colour is already grey in the
    // vertices, and a second copy of white would waste room.
    if (!sprite)
        return RegionFor(Sprite::White(), shownPixels, false);
    return _atlas.Place(sprite.GetPicture(), Vector2{Math::Abs(shownPixels.x), Math::Abs(shownPixels.y)}, grey);
}

void DrawList::AddQuad(const AtlasRegion& region, Vector2 min, Vector2 max, Rect part, const Paint& paint)
{
    const Color color = Finished(paint.tint, paint.grey);
    const Vector2 low = region.At(part.Min());
    const Vector2 high = region.At(part.Max());
    // The corners go round the edge in order, as both the cutting and the triangle fan require.
    const Vertex corners[] = {
        {Project(min), low, color},
        {Project({max.x, min.y}), {high.x, low.y}, color},
        {Project(max), high, color},
        {Project({min.x, max.y}), {low.x, high.y}, color},
    };
    AddPolygon(corners, region.page, paint.blend);
}

void DrawList::AddPolygon(std::span<const Vertex> corners, int page, BlendMode blend)
{
    const Rect clip = _clips.back();
    const Rect bounds = BoundsOf(corners);
    if (clip.IsEmpty() || !bounds.Overlaps(clip))
        return;
    // A polygon wholly inside the clip skips the four cuts.
    if (bounds.x >= clip.x && bounds.y >= clip.y && bounds.XMax() <= clip.XMax() && bounds.YMax() <= clip.YMax())
        return Append(corners, page, blend);

    std::vector<Vertex> kept = Cut(corners, Vector2::Right(), clip.x);
    // The upper limits are written as lower ones along the opposite direction: with the clip's
    // right edge at 800, x 790 has depth -790 + 800 = 10 and is kept.
    kept = Cut(kept, Vector2::Left(), -clip.XMax());
    kept = Cut(kept, Vector2::Up(), clip.y);
    kept = Cut(kept, Vector2::Down(), -clip.YMax());
    if (kept.size() >= 3)
        Append(kept, page, blend);
}

void DrawList::Append(std::span<const Vertex> corners, int page, BlendMode blend)
{
    // Only the last batch may grow. Joining an earlier one with the same page and blend would
    // change what is painted over what.
    if (_batches.empty() || _batches.back().page != page || _batches.back().blend != blend)
        _batches.push_back({page, blend, static_cast<int>(_indices.size()), 0});

    const int first = static_cast<int>(_vertices.size());
    const int count = static_cast<int>(corners.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // A fan from the first corner, which needs a convex polygon of at least three corners. Five
    // corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4), so 9 indices.
    for (int corner = 1; corner + 1 < count; ++corner)
    {
        _indices.push_back(first);
        _indices.push_back(first + corner);
        _indices.push_back(first + corner + 1);
    }
    _batches.back().indexCount += (count - 2) * 3;
}

}
