#pragma once

#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// A pack of goods that is sold for coins.
struct PowerUpPriceSettings
{
    /// The packs of config/goods/prices.json.
    static const std::vector<PowerUpPriceSettings>& All();

    /// The pack that grants this item. Throws `KeyNotFoundException`.
    static const PowerUpPriceSettings& For(std::string_view key);

    std::string key = {};
    int coinsCost = 0;
    int packAmount = 0;
    Sprite sprite = {};
    /// Localization keys.
    std::string titleKey = {};
    std::string descriptionKey = {};

    void Fields(JsonFields& field);
};

}
