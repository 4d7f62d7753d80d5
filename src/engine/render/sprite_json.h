#pragma once

#include "engine/render/sprite.h"
#include "runtime/json.h"
#include "runtime/json_converters.h"

namespace Tumbletile
{

/// A sprite in content is the name of its art, such as "icons/coin", an emoji, or null.
template <>
struct JsonConverter<Sprite>
{
    static Json Write(const Sprite& sprite) { return sprite ? Json(sprite.Name()) : Json(); }

    static Sprite Read(const Json& json)
    {
        if (json.IsNull())
            return {};
        if (!json.AsString().empty() && static_cast<unsigned char>(json.AsString().front()) >= 0x80)
            return Sprite::Emoji(json.AsString());
        const Sprite sprite = Sprite::Find(json.AsString());
        if (!sprite)
            throw JsonException("there is no art named " + json.ToString());
        return sprite;
    }
};

}
