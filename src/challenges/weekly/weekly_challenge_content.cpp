/*
 * Reads a week's pictures from JSON, flattens the layers of each into one sprite and keeps the
 * sprites by name. The week's own name, in lower case, ends the keys of its title and description.
 */
#include "challenges/weekly/weekly_challenge_content.h"

#include "engine/render/sprite_json.h"
#include "runtime/json_record.h"
#include "runtime/strings.h"

namespace Tumbletile
{

namespace
{

/// A square picture about a point, in pixels from the lower left corner.
struct Layer
{
    Sprite art;
    float x = 0;
    float y = 0;
    float size = 0;
    float degrees = 0;

    void Fields(JsonFields& field)
    {
        field.Required("art", art);
        field("x", x);
        field("y", y);
        field("size", size);
        field("degrees", degrees);
    }
};

Sprite Compose(const std::vector<Layer>& layers)
{
    // An empty list throws here. A picture of one layer is returned as it is, so its position,
    // size and angle have no effect.
    const Sprite& ground = layers.at(0).art;
    if (layers.size() == 1)
        return ground;

    std::vector<SpriteLayer> painted;
    // Turns the centre into a corner: x 100 with size 40 starts at 80. The first layer is painted
    // by its own area too, besides giving the canvas its size.
    for (const auto& [art, x, y, size, degrees] : layers)
        painted.push_back({.sprite = art, .area = {x - size / 2, y - size / 2, size, size}, .degrees = degrees});
    return Sprite::Compose(ground.Size(), std::move(painted));
}

}

std::string WeeklyChallengeContent::WeekTitleKey() const
{
    return "dez_weekly_challenge_title_" + Strings::ToLower(Name());
}

std::string WeeklyChallengeContent::WeekDescriptionKey() const
{
    return "dez_weekly_challenge_description_" + Strings::ToLower(Name());
}

Sprite WeeklyChallengeContent::SpriteNamed(const std::string& name) const
{
    // A lookup with find adds no entry for a missing name.
    const auto found = _atlasOfWeek.find(name);
    return found == _atlasOfWeek.end() ? Sprite() : found->second;
}

void WeeklyChallengeContent::Fields(JsonFields& field)
{
    std::map<std::string, std::vector<Layer>> pictures;
    field.Required("AtlasOfWeek", pictures);
    for (const auto& [name, layers] : pictures)
        _atlasOfWeek[name] = Compose(layers);
}

}
