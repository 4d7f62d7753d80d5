#pragma once

#include "engine/render/sprite.h"

namespace Tumbletile
{

enum class ImageFilterMode
{
    Nearest,
    Biliner,
    Average,
};

inline namespace TextureExtensions
{

inline Sprite ToSprite(Bitmap texture)
{
    return Sprite::FromBitmap(std::move(texture));
}

/// Each side is multiplied by `scale` and rounded, halves to even.
Bitmap ResizeTexture(const Bitmap& source, ImageFilterMode filterMode, float scale);

}

}
