#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "runtime/ref.h"

namespace Tumbletile
{

class ColorPaletteAsset;

/// How the screens round a level look.
class ILevelTheme
{
public:
    virtual ~ILevelTheme() = default;

    virtual Sprite BackgroundTexture() const = 0;
    virtual Color ColorForTheme() const = 0;

    /// Empty to keep the palette in use.
    virtual Ref<ColorPaletteAsset> ColorPalette() const = 0;
};

}
