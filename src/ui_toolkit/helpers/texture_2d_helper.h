#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

#include <string>

namespace Tumbletile
{

/// Work on pixels. Positions count from the lower left corner.
namespace Texture2DHelper
{

/// Each pixel is the source, sampled bilinearly at (x / width, y / height).
Bitmap ScaleTexture(const Bitmap& source, int width, int height);

/// Throws `ArgumentOutOfRangeException` when the replacement would stick out.
void ReplaceTexturePart(Bitmap& base, const Bitmap& replacement, int offsetX, int offsetY);

}

namespace LocalAssetsBackgroundLoader
{

/// Reads a picture from the game's files, which keeps only the file until it is painted. A failure is reported, and
/// gives nothing.
Sprite GetTextureFromPath(const std::string& path);

}

}
