#pragma once

#include "engine/math/rect.h"
#include "engine/render/bitmap.h"

#include <memory>
#include <string_view>

namespace Tumbletile
{

class Picture;
struct SpriteLayer;

/// The edges of a sprite, in its own pixels, that keep their size when it is drawn sliced.
struct Borders
{
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Borders All(float width) { return {width, width, width, width}; }

    friend bool operator==(const Borders&, const Borders&) = default;
};

/// A picture with a pivot, a density and borders: a cheap value, which may be empty. Nothing is rasterised until it is
/// drawn, and then at the size it has on the screen. Main thread only.
class Sprite
{
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    Sprite(std::shared_ptr<const Picture> picture);

    /// "icons/coin" is assets/art/icons/coin.svg or .png. Throws `AssetException` when there is neither.
    static Sprite Load(std::string_view name);

    /// Empty when there is no such art.
    static Sprite Find(std::string_view name);

    /// A generated shape. The root element needs a width and a height, or a viewBox; else this throws
    /// `FormatException`. The same text gives the same picture.
    static Sprite FromSvg(std::string_view svg);

    /// One emoji of the colour font, centred on 128 x 128 pixels.
    static Sprite Emoji(std::string_view emoji);

    /// Layers painted in order into one picture of that size, such as a tile with an emoji on it. Each call makes a
    /// new picture, so keep the result.
    static Sprite Compose(Vector2 size, std::vector<SpriteLayer> layers);

    /// From a PNG or JPEG file's content. Empty when the bytes are not a picture.
    static Sprite FromEncoded(std::span<const std::uint8_t> bytes);
    static Sprite FromBitmap(Bitmap bitmap);

    /// A plain white square, to be tinted.
    static Sprite White();

    explicit operator bool() const { return _picture != nullptr; }

    /// The name it was loaded by, or its emoji; empty for generated pictures unless one was given.
    const std::string& Name() const;

    /// In its own pixels; zero when empty.
    Vector2 Size() const;

    /// The point that sits on its object's origin: (0, 0) is the lower left corner. The centre at first.
    Vector2 Pivot() const { return _pivot; }

    /// 100 at first.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Borders GetBorders() const { return _borders; }
    bool HasBorders() const { return _borders != Borders{}; }

    /// What it covers round its pivot, in world units.
    Rect LocalRect() const;

    Sprite WithName(std::string name) const;
    Sprite WithPivot(Vector2 pivot) const;
    Sprite WithBorders(Borders borders) const;

    /// Paints it now, stretched to that size.
    Bitmap Rasterize(Vector2Int size) const;

    const std::shared_ptr<const Picture>& GetPicture() const { return _picture; }

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    std::shared_ptr<const Picture> _picture;
    std::shared_ptr<const std::string> _name;
    Vector2 _pivot = {0.5f, 0.5f};
    float _pixelsPerUnit = 100;
    Borders _borders;
};

/// One part of a composed sprite.
struct SpriteLayer
{
    Sprite sprite;

    /// Where it goes, in pixels from the lower left corner. Left empty, it fills the whole picture.
    Rect area = {};
    Color tint = {};
    float degrees = 0;
};

}
