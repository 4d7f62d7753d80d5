#pragma once

#include "engine/math/color.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

/// A colour field holds "#RRGGBB" or any other text that `Color::Parse` reads.
template <>
struct JsonConverter<Color>
{
    static Json Write(const Color& color) { return color.ToHex(); }

    static Color Read(const Json& json)
    {
        const auto color = Color::Parse(json.AsString());
        if (!color)
            throw JsonException(json.ToString() + " is not a colour");
        return *color;
    }
};

}
