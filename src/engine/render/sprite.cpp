/*
 * Makes sprites from art files, SVG text, emoji, layers, encoded bytes and bitmaps, each holding a
 * shared picture that is not changed here. `Load`, `FromSvg` and `Emoji` keep a cache each, keyed
 * by the name or text. The `With` methods alter a copy of the sprite, which goes on sharing the
 * picture. A sprite without a picture has no size and rasterises to a blank bitmap.
 */
#include "engine/render/sprite.h"

#include "engine/assets/asset_files.h"
#include "engine/render/bitmap_picture.h"
#include "engine/render/composed_picture.h"
#include "engine/render/emoji_picture.h"
#include "engine/render/encoded_picture.h"
#include "engine/render/recent_cache.h"
#include "engine/render/svg_picture.h"
#include "runtime/exception.h"

namespace Tumbletile
{

namespace
{

constexpr std::size_t CachedSprites = 1024;

std::string ArtPath(std::string_view name, std::string_view extension)
{
    return "art/" + std::string(name) + std::string(extension);
}

// A PNG wins over an SVG of the same name. Without one the SVG is read unchecked, so a name with
// neither fails in that read.
Sprite ReadArt(std::string_view name)
{
    const std::string png = ArtPath(name, ".png");
    if (!AssetFiles::Exists(png))
        return {std::make_shared<SvgPicture>(AssetFiles::ReadText(ArtPath(name, ".svg")))};
    if (Sprite sprite = Sprite::FromEncoded(AssetFiles::ReadBytes(png)))
        return sprite;
    throw FormatException(png + " is not a picture");
}

}

Sprite::Sprite(std::shared_ptr<const Picture> picture) : _picture(std::move(picture)) {}

Sprite Sprite::Load(std::string_view name)
{
    static RecentCache<Sprite> loaded(CachedSprites);
    const std::string key(name);
    // The name is given before the sprite is cached, so later calls share one name string too.
    return loaded.Get(key, [&] { return ReadArt(name).WithName(key); });
}

Sprite Sprite::Find(std::string_view name)
{
    // Names may come from texts and remote data, and one that tries to leave the folder is simply no art.
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string_view::npos)
        return {};
    // Looked up first, because `Load` throws where this returns an empty sprite.
    const bool exists = AssetFiles::Exists(ArtPath(name, ".svg")) || AssetFiles::Exists(ArtPath(name, ".png"));
    return exists ? Load(name) : Sprite();
}

Sprite Sprite::FromSvg(std::string_view svg)
{
    static RecentCache<Sprite> generated(CachedSprites);
    const std::string key(svg);
    return generated.Get(key, [&] { return Sprite(std::make_shared<SvgPicture>(key)); });
}

Sprite Sprite::Emoji(std::string_view emoji)
{
    static RecentCache<Sprite> known(CachedSprites);
    const std::string key(emoji);
    return known.Get(key, [&] { return Sprite(std::make_shared<EmojiPicture>(key)).WithName(key); });
}

Sprite Sprite::Compose(Vector2 size, std::vector<SpriteLayer> layers)
{
    // Written as a negation so that a NaN size, which compares false, is refused too.
    if (!(size.x > 0 && size.y > 0))
        throw ArgumentOutOfRangeException("A composed sprite needs a size");
    return {std::make_shared<ComposedPicture>(size, std::move(layers))};
}

Sprite Sprite::FromEncoded(std::span<const std::uint8_t> bytes)
{
    auto picture = EncodedPicture::Decode(bytes);
    return picture ? Sprite(std::move(picture)) : Sprite();
}

Sprite Sprite::FromBitmap(Bitmap bitmap)
{
    if (bitmap.pixels.empty())
        return {};
    return {std::make_shared<BitmapPicture>(std::move(bitmap))};
}

Sprite Sprite::White()
{
    static const Sprite white = FromBitmap({4, 4, Bitmap::Pixels(16, 0xFFFFFFFF)});
    return white;
}

const std::string& Sprite::Name() const
{
    static const std::string none;
    return _name ? *_name : none;
}

Vector2 Sprite::Size() const
{
    return _picture ? _picture->Size() : Vector2::Zero();
}

Rect Sprite::LocalRect() const
{
    // At 128 x 128 pixels, 100 to the unit and a centred pivot, this gives 1.28 and a corner at
    // (-0.64, -0.64).
    const Vector2 size = Size() / _pixelsPerUnit;
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Sprite Sprite::WithName(std::string name) const
{
    Sprite copy = *this;
    // Sprites compare names by pointer, so two that are given equal names separately are not
    // equal.
    copy._name = std::make_shared<const std::string>(std::move(name));
    return copy;
}

Sprite Sprite::WithPivot(Vector2 pivot) const
{
    Sprite copy = *this;
    copy._pivot = pivot;
    return copy;
}

Sprite Sprite::WithBorders(Borders borders) const
{
    Sprite copy = *this;
    copy._borders = borders;
    return copy;
}

Bitmap Sprite::Rasterize(Vector2Int size) const
{
    return _picture ? _picture->Rasterize(size) : Bitmap::Blank(size);
}

}
