/*
 * Holds the look of the level screen as plain public values, which Fields reads or writes and
 * other code reaches through Get.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/config/configuration_asset.h"

namespace Tumbletile
{

class JsonFields;
class TargetView;

/// The colours and pictures of the level screen.
class GameplayConfiguration : public AConfigurationAsset
{
public:
    GameplayConfiguration();

    static GameplayConfiguration& Get();

    Sprite gameplayBackground;
    Template<TargetView> headerTargetTileTemplate;
    // These colours are what a newly constructed configuration holds before Fields runs.
    Color tileContainerBackgroundColor = Color::White();
    Color powerupInventoryCountBackgroundColor = Color::Black();
    Color headerTargetsOutlineBackgroundColor = Color::Magenta();
    Color headerTargetsBackgroundColor = Color::Cyan();

    void Fields(JsonFields& field);
};

}
