/*
 * Resizes a bitmap by walking over the pixels of the target and working out a source colour for
 * each. `ResizeTexture` turns a target pixel into a source position, and `Sample` passes that
 * position to the chosen filter. The filters take one pixel, blend up to four neighbours, or
 * average the box that the target pixel covers in the source.
 */
#include "foundation/utilities/texture_extensions.h"

#include "engine/math/scalar.h"
#include "runtime/rounding.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Tumbletile::inline TextureExtensions
{

namespace
{

int Floor(float value)
{
    return TruncateToInt(std::floor(value));
}

int Ceil(float value)
{
    return TruncateToInt(std::ceil(value));
}

/// Enlarging reaches one past the last pixel.
Color PixelAt(const Bitmap& source, int x, int y)
{
    // Only the upper side is clamped, so coordinates must not be negative.
    return source.At(std::min(x, source.width - 1), std::min(y, source.height - 1));
}

Color Blended(const Bitmap& source, Vector2 at)
{
    // At (2.25, 3.5) each row mixes pixel 2 with a quarter of pixel 3, and then rows 3 and 4 are
    // mixed half and half.
    const auto row = [&](int y) {
        return Lerp(PixelAt(source, Floor(at.x), y), PixelAt(source, Ceil(at.x), y), at.x - std::floor(at.x));
    };
    return Lerp(row(Floor(at.y)), row(Ceil(at.y)), at.y - std::floor(at.y));
}

Color Averaged(const Bitmap& source, Vector2 at, Vector2 pixelSize)
{
    const Vector2 from = at - pixelSize / 2;
    const Vector2 to = at + pixelSize / 2;
    Color sum = Color::Clear();
    float count = 0;
    // The box is cut at the borders and `count` holds only the pixels inside, so edges do not
    // darken.
    for (int y = std::max(Floor(from.y), 0); y < std::min(Ceil(to.y), source.height); ++y)
    {
        for (int x = std::max(Floor(from.x), 0); x < std::min(Ceil(to.x), source.width); ++x)
        {
            sum = sum + source.At(x, y);
            ++count;
        }
    }
    return sum * (1 / count);
}

Color Sample(const Bitmap& source, ImageFilterMode filterMode, Vector2 at, Vector2 pixelSize)
{
    switch (filterMode)
    {
    case ImageFilterMode::Nearest:
        return PixelAt(source, Math::RoundToInt(at.x), Math::RoundToInt(at.y));
    case ImageFilterMode::Biliner:
        return Blended(source, at);
    case ImageFilterMode::Average:
        return Averaged(source, at, pixelSize);
    }
    return Color::Clear();
}

}

Bitmap ResizeTexture(const Bitmap& source, ImageFilterMode filterMode, float scale)
{
    const Vector2 sourceSize{static_cast<float>(source.width), static_cast<float>(source.height)};
    Bitmap target = Bitmap::Blank({Math::RoundToInt(sourceSize.x * scale), Math::RoundToInt(sourceSize.y * scale)});
    // Derived from the rounded target size, not from `scale`: 5 pixels at 0.5 become 2, which read
    // the source at 0 and 2.5.
    const Vector2 pixelSize{sourceSize.x / target.width, sourceSize.y / target.height};
    for (int y = 0; y < target.height; ++y)
    {
        for (int x = 0; x < target.width; ++x)
        {
            const Color color = Sample(source, filterMode, {x * pixelSize.x, y * pixelSize.y}, pixelSize);
            // Rotating moves the lowest byte to the top: 0x11223344 becomes 0x44112233.
            target.pixels[y * target.width + x] = std::rotr(color.ToRgba(), 8);
        }
    }
    return target;
}

}
