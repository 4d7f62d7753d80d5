#pragma once

#include "engine/render/bitmap.h"
#include "runtime/format.h"

namespace Tumbletile
{

/// An icon that the iOS build offers in the place of the usual one.
struct AlternateIosAppIcon
{
    static constexpr int Dimension = 1024;

    std::string name = {};
    std::optional<Bitmap> image = {};

    /// `error` says why not, and is otherwise emptied.
    bool IsValid(std::string& error) const
    {
        error.clear();
        if (name.empty())
            error = "Name is null or empty";
        else if (!image)
            error = "Image is null";
        else if (image->height != Dimension || image->width != Dimension)
            error = Format("Wrong image size, current: {0}x{1},expected: {2}x{3}", image->height, image->width,
                           Dimension, Dimension);
        return error.empty();
    }
};

}
