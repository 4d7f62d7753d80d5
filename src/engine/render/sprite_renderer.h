#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"

#include <optional>

namespace Tumbletile
{

/// Shows a sprite in the world, with its pivot on the object's origin.
class SpriteRenderer : public Renderer
{
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Mirrors the sprite about its pivot.
    void SetFlipX(bool flip);

    /// In world units before the object's scale: the sprite's own size, unless one was set.
    Vector2 Size() const;

    /// Stretches the sprite to that size, sliced if it has borders.
    void SetSize(std::optional<Vector2> size);

    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend);

    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction);

    /// The upright box round it in the world.
    Bounds WorldBounds() const;

    void Draw(DrawList& list) override;
    void CopyLookTo(SceneObject& copy) const override;

private:
    /// With a negative width or height where the sprite is flipped.
    Rect MirroredRect() const;
    void DrawSprite(DrawList& list) const;

    Sprite _sprite;
    Color _color;
    std::optional<Vector2> _size;
    BlendMode _blend = BlendMode::Normal;
    MaskInteraction _maskInteraction = MaskInteraction::None;
    bool _flipX = false;
};

}
