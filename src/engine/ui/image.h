#pragma once

#include "engine/ui/graphic.h"

namespace Tumbletile::Ui
{

enum class FillMethod
{
    None,
    /// From the left, or from the right when reversed.
    Horizontal,
    /// From the bottom, or from the top when reversed.
    Vertical,
    /// Clockwise from the top, or anticlockwise when reversed.
    Radial,
};

/// Shows a sprite in its rectangle, sliced if the sprite has borders. Without a sprite it is a plain block of colour.
class Image : public Graphic
{
public:
    explicit Image(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    /// Keeps the shape of a sprite without borders, by leaving room at two sides.
    void SetPreserveAspect(bool preserve);

    /// Canvas units to a pixel of the borders.
    void SetBorderScale(float scale);

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method, bool reversed = false);

    /// How much of a filled image shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend);

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    std::optional<Extent> MeasureContent(Axis axis) const override;
    void Draw(DrawList& list, const Paint& inherited) override;
    void CopyLookTo(SceneObject& target) const override;

private:
    Rect Area() const;
    Rect FilledPart() const;
    void DrawRadial(DrawList& list, Rect area, const Paint& paint) const;

    Sprite _sprite;
    FillMethod _fillMethod = FillMethod::None;
    BlendMode _blend = BlendMode::Normal;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _fillReversed = false;
    bool _preserveAspect = false;
};

}
