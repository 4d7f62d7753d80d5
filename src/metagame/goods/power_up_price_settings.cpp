/*
 * Loads the packs that are sold for coins from a JSON asset and finds one by its key.
 */
#include "metagame/goods/power_up_price_settings.h"

#include "engine/assets/json_asset.h"
#include "engine/render/sprite_json.h"

#include <algorithm>

namespace Tumbletile
{

const std::vector<PowerUpPriceSettings>& PowerUpPriceSettings::All()
{
    // Loaded on the first call and kept until the program ends, so references returned by `For`
    // stay valid.
    static const auto packs = Assets::Load<std::vector<PowerUpPriceSettings>>("config/goods/prices.json");
    return packs;
}

const PowerUpPriceSettings& PowerUpPriceSettings::For(std::string_view key)
{
    // If two packs share a key, the first in the file is used.
    const auto found = std::ranges::find(All(), key, &PowerUpPriceSettings::key);
    if (found == All().end())
        throw KeyNotFoundException(Format("No pack sells {0}", key));
    return *found;
}

void PowerUpPriceSettings::Fields(JsonFields& field)
{
    field.Required("key", key);
    field.Required("coinsCost", coinsCost);
    field.Required("packAmount", packAmount);
    // These three are optional and keep their defaults when absent.
    field("sprite", sprite);
    field("titleKey", titleKey);
    field("descriptionKey", descriptionKey);
}

}
