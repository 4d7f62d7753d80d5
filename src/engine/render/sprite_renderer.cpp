/*
 * Holds the look of one sprite and turns it into draw list entries. The setters go through
 * ChangeVisible, so setting an equal value asks for no new picture. Drawing and bounds share
 * MirroredRect, which keeps the box in step with what is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/transformed_rect.h"
#include "engine/render/visible_change.h"

namespace Tumbletile
{

void SpriteRenderer::SetSprite(Sprite sprite)
{
    ChangeVisible(_sprite, std::move(sprite));
}

void SpriteRenderer::SetColor(Color color)
{
    ChangeVisible(_color, color);
}

void SpriteRenderer::SetFlipX(bool flip)
{
    ChangeVisible(_flipX, flip);
}

Vector2 SpriteRenderer::Size() const
{
    return _size ? *_size : _sprite.Size() / _sprite.PixelsPerUnit();
}

void SpriteRenderer::SetSize(std::optional<Vector2> size)
{
    ChangeVisible(_size, size);
}

void SpriteRenderer::SetBlend(BlendMode blend)
{
    ChangeVisible(_blend, blend);
}

void SpriteRenderer::SetMaskInteraction(MaskInteraction interaction)
{
    ChangeVisible(_maskInteraction, interaction);
}

Bounds SpriteRenderer::WorldBounds() const
{
    const Rect area = TransformedRect(Owner()->LocalToWorld(), MirroredRect());
    return {{area.Center(), Owner()->Position().z}, area.Size()};
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (!_sprite)
        return;
    if (_maskInteraction == MaskInteraction::None)
        return DrawSprite(list);
    // The sprite is drawn again for each visible part, clipped to it; as the parts do not overlap,
    // a translucent sprite is not blended twice.
    for (const Rect part : SpriteMask::VisibleParts(_maskInteraction, list.View()))
    {
        list.PushScreenClip(part);
        DrawSprite(list);
        list.PopClip();
    }
}

void SpriteRenderer::CopyLookTo(SceneObject& copy) const
{
    // The fields are set directly, so this list must grow with any new field that affects the
    // look.
    SpriteRenderer& twin = *copy.Add<SpriteRenderer>(_sprite);
    CopySortingTo(twin);
    twin._color = _color;
    twin._size = _size;
    twin._blend = _blend;
    twin._maskInteraction = _maskInteraction;
    twin._flipX = _flipX;
}

Rect SpriteRenderer::MirroredRect() const
{
    // The sign carries into the offset too, which mirrors about the pivot: 2 wide with pivot 0.25
    // spans -0.5 to 1.5, and flipped it runs from 0.5 to -1.5.
    const Vector2 size = Size() * Vector2{_flipX ? -1.0f : 1.0f, 1};
    const Vector2 pivot = _sprite.Pivot();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

void SpriteRenderer::DrawSprite(DrawList& list) const
{
    const Paint paint = {_color, _blend};
    if (_size)
        list.AddSliced(_sprite, MirroredRect(), 1 / _sprite.PixelsPerUnit(), paint);
    else
        list.AddSprite(_sprite, MirroredRect(), paint);
}

}
