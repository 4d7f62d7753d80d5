#pragma once

#include "engine/render/picture.h"

#include <string>

namespace Tumbletile
{

/// One picture of the colour emoji font, centred in a square.
class EmojiPicture : public Picture
{
public:
    static constexpr const char* Family = "Noto Color Emoji";

    explicit EmojiPicture(std::string emoji);

    Vector2 MostPixels() const override { return Size() * 2; }
    void PaintTo(cairo_t* canvas) const override;

private:
    std::string _emoji;
};

}
