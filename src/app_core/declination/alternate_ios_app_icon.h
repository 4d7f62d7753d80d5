#pragma once

#include "engine/render/sprite.h"
#include "runtime/format.h"

namespace Tumbletile
{

class JsonFields;

/// An icon that the iOS build offers in the place of the usual one.
struct AlternateIosAppIcon
{
    static constexpr int Dimension = 1024;

    std::string name = {};
    Sprite image = {};

    /// `error` says why not, and is otherwise emptied.
    bool IsValid(std::string& error) const
    {
        error.clear();
        const Vector2 size = image.Size();
        if (name.empty())
            error = "Name is null or empty";
        else if (!image)
            error = "Image is null";
        else if (size.y != Dimension || size.x != Dimension)
            error = Format("Wrong image size, current: {0}x{1},expected: {2}x{3}", static_cast<int>(size.y),
                           static_cast<int>(size.x), Dimension, Dimension);
        return error.empty();
    }

    void Fields(JsonFields& field);
};

}
