/*
 * Scales bitmaps, pastes one bitmap into another and loads sprites from the assets. Both bitmap
 * operations count y from the bottom, while the pixels are stored with the top row first, and
 * `IndexOf` converts between the two. Scaling walks the pixels of the target and has
 * `SampleBilinear` blend the matching point of the source.
 */
#include "ui_toolkit/helpers/texture_2d_helper.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "engine/assets/asset_files.h"
#include "foundation/logging/debug.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile
{

namespace
{

std::size_t IndexOf(const Bitmap& bitmap, int x, int y)
{
    // Clamping lets the sampler ask for one column or row past the edge and get the edge pixel
    // again. In a bitmap 4 wide and 3 high, (1, 0) lies in stored row 2, at index 9.
    const int row = bitmap.height - 1 - std::clamp(y, 0, bitmap.height - 1);
    return static_cast<std::size_t>(row) * bitmap.width + std::clamp(x, 0, bitmap.width - 1);
}

std::uint32_t SampleBilinear(const Bitmap& source, float x, float y)
{
    const int left = static_cast<int>(x);
    const int bottom = static_cast<int>(y);
    std::uint32_t pixel = 0;
    // Each 8-bit channel is blended by itself, as blending the packed number would spill one
    // channel into the next.
    for (int shift = 0; shift < 32; shift += 8)
    {
        const auto channel = [&](int column, int row) {
            return static_cast<float>(source.pixels.at(IndexOf(source, column, row)) >> shift & 0xFF);
        };
        const auto along = [&](int row) {
            return std::lerp(channel(left, row), channel(left + 1, row), x - std::floor(x));
        };
        // Blends along the two rows first and then between them. A quarter of the way from 100 to
        // 200 gives 125.
        pixel |= static_cast<std::uint32_t>(std::lround(std::lerp(along(bottom), along(bottom + 1), y - std::floor(y))))
                 << shift;
    }
    return pixel;
}

}

Bitmap Texture2DHelper::ScaleTexture(const Bitmap& source, int width, int height)
{
    Bitmap scaled = Bitmap::Blank({width, height});
    // Source pixels for each target pixel: going from 200 wide to 100 the step is 2, so target
    // column 10 samples source column 20.
    const float stepX = static_cast<float>(source.width) / static_cast<float>(width);
    const float stepY = static_cast<float>(source.height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            scaled.pixels[IndexOf(scaled, x, y)] =
                SampleBilinear(source, static_cast<float>(x) * stepX, static_cast<float>(y) * stepY);
    }
    return scaled;
}

void Texture2DHelper::ReplaceTexturePart(Bitmap& base, const Bitmap& replacement, int offsetX, int offsetY)
{
    // Checked before a pixel is written, because `IndexOf` clamps: an overhanging replacement
    // would pile up on the border pixels instead of failing. A replacement 4 wide in a base 10
    // wide may start at 6 at most.
    if (offsetX < 0 || offsetY < 0 || offsetX > base.width - replacement.width ||
        offsetY > base.height - replacement.height)
        throw ArgumentOutOfRangeException("The replacement does not lie within the picture.");
    for (int y = 0; y < replacement.height; ++y)
    {
        for (int x = 0; x < replacement.width; ++x)
            base.pixels[IndexOf(base, offsetX + x, offsetY + y)] = replacement.pixels[IndexOf(replacement, x, y)];
    }
}

Sprite LocalAssetsBackgroundLoader::GetTextureFromPath(const std::string& path)
{
    // An absent file gives an empty sprite, so it takes the same reporting path as bytes that
    // decode to nothing.
    Sprite texture = AssetFiles::Exists(path) ? Sprite::FromEncoded(AssetFiles::ReadBytes(path)) : Sprite();
    if (!texture)
    {
        FirebaseCrashlytics::Instance()
            .LogExceptionAsync(std::make_exception_ptr(Exception("Could not load image from path " + path)))
            .Forget();
        Debug::LogError("Tried to load an image from path " + path + " unsuccessfully");
    }
    return texture;
}

}
