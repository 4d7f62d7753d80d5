/*
 * Draws a sprite whole, sliced or partly filled. `Draw` first finds the area, which may be
 * narrowed to the sprite's shape, then the part of it that the fill leaves, and picks the way to
 * draw from the fill method and the sprite's borders. The setters go through `ChangeVisible`, and
 * a sprite of another size also marks the layout dirty, since the size feeds `MeasureContent`.
 */
#include "engine/ui/image.h"

#include "engine/render/visible_change.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile::Ui
{

void Image::SetSprite(Sprite sprite)
{
    if (sprite.Size() != _sprite.Size())
        MarkLayoutDirty();
    ChangeVisible(_sprite, std::move(sprite));
}

void Image::SetPreserveAspect(bool preserve)
{
    ChangeVisible(_preserveAspect, preserve);
}

void Image::SetBorderScale(float scale)
{
    ChangeVisible(_borderScale, scale);
}

void Image::SetFillMethod(FillMethod method, bool reversed)
{
    ChangeVisible(_fillMethod, method);
    ChangeVisible(_fillReversed, reversed);
}

void Image::SetFillAmount(float amount)
{
    // NaN, as from a progress of 0 / 0, counts as empty.
    ChangeVisible(_fillAmount, std::isnan(amount) ? 0 : Math::Clamp01(amount));
}

void Image::SetBlend(BlendMode blend)
{
    ChangeVisible(_blend, blend);
}

void Image::SetNativeSize()
{
    if (_sprite)
        Transform().SetSize(_sprite.Size());
}

std::optional<Extent> Image::MeasureContent(Axis axis) const
{
    // A sliced sprite stretches to any size, so its own size says nothing about the room it wants.
    if (!_sprite || _sprite.HasBorders())
        return std::nullopt;
    return Extent{.preferred = Along(_sprite.Size(), axis)};
}

Rect Image::Area() const
{
    const Rect rect = Transform().LocalRect();
    const Vector2 native = _sprite.Size();
    if (!_preserveAspect || _sprite.HasBorders() || native.x <= 0 || native.y <= 0)
        return rect;
    // The smaller factor makes both sides fit: a 200 x 100 sprite in a 300 x 300 rectangle is
    // scaled by 1.5 to 300 x 150, centred.
    return Rect::FromCenter(rect.Center(), native * std::min(rect.width / native.x, rect.height / native.y));
}

Rect Image::FilledPart() const
{
    // In fractions of the area: a horizontal fill of 0.25 covers 0 to 0.25, or 0.75 to 1 when
    // reversed.
    const float start = _fillReversed ? 1 - _fillAmount : 0;
    return _fillMethod == FillMethod::Horizontal ? Rect{start, 0, _fillAmount, 1} : Rect{0, start, 1, _fillAmount};
}

void Image::Draw(DrawList& list, const Paint& inherited)
{
    const Paint paint = {.tint = inherited.tint * GetColor(), .blend = _blend, .grey = inherited.grey};
    const Rect area = Area();
    // Without a fill method the stored amount is ignored, even at 0.
    const float shown = _fillMethod == FillMethod::None ? 1 : _fillAmount;
    if (paint.tint.a <= 0 || shown <= 0 || area.IsEmpty() || !list.IsVisible(area))
        return;

    const Rect part = shown < 1 ? FilledPart() : Rect{0, 0, 1, 1};
    const Rect partArea = Rect::FromMinMax(area.PointAt(part.Min()), area.PointAt(part.Max()));
    if (shown < 1 && _fillMethod == FillMethod::Radial)
        DrawRadial(list, area, paint);
    else if (!_sprite.HasBorders())
        list.AddSpritePart(_sprite, partArea, part, paint);
    else if (shown >= 1)
        list.AddSliced(_sprite, area, _borderScale, paint);
    else
    {
        // The sprite is sliced over the full area and then cut, so its borders keep their size
        // instead of being squeezed into the filled part.
        list.PushClip(partArea);
        list.AddSliced(_sprite, area, _borderScale, paint);
        list.PopClip();
    }
}

void Image::DrawRadial(DrawList& list, Rect area, const Paint& paint) const
{
    // A fan from the middle, with a spoke to every corner and every side that the fill has passed.
    constexpr float DegreesPerSpoke = 45;
    std::vector<MeshVertex> vertices = {{.position = area.Center(), .uv = Anchor::Center}};
    std::vector<int> indices;
    const float sweep = 360 * _fillAmount;
    // A fill of 0.3 sweeps 108 degrees, which takes three triangles with spokes at 0, 45, 90 and
    // 108. The last spoke is held at the sweep, so the edge of the fill moves smoothly.
    const int triangles = Math::CeilToInt(sweep / DegreesPerSpoke);
    for (int spoke = 0; spoke <= triangles; ++spoke)
    {
        const float degrees = std::min(static_cast<float>(spoke) * DegreesPerSpoke, sweep);
        const Vector2 direction = Vector2::FromAngle(90 + (_fillReversed ? degrees : -degrees));
        // Dividing by the larger component pushes the spoke out to the border of the unit square.
        // At 45 degrees both components are equal, which gives the corner (1, 1), whatever the
        // shape of the area.
        const Vector2 uv = Anchor::Center + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        vertices.push_back({.position = area.PointAt(uv), .uv = uv});
        // Vertex 0 is the middle and spoke n is vertex n + 1, so each triangle joins the middle,
        // the previous spoke and this one.
        if (spoke > 0)
            indices.insert(indices.end(), {0, spoke, spoke + 1});
    }
    list.AddMesh(_sprite, vertices, indices, paint);
}

void Image::CopyLookTo(SceneObject& target) const
{
    Image& copy = *target.Add<Image>(_sprite);
    CopyGraphicTo(copy);
    copy.SetFillMethod(_fillMethod, _fillReversed);
    copy.SetFillAmount(_fillAmount);
    copy.SetBlend(_blend);
    copy.SetBorderScale(_borderScale);
    copy.SetPreserveAspect(_preserveAspect);
}

}
