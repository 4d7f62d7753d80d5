/*
 * Gives access to the one gameplay configuration through the configuration manager and maps its
 * picture and colours to JSON keys.
 */
#include "tile_match/pile_2d/gameplay_configuration.h"

#include "engine/assets/color_json.h"
#include "engine/render/sprite_json.h"
#include "foundation/config/configuration_manager.h"
#include "tile_match/board/target_view.h"

namespace Tumbletile
{

// The target tile's template comes from BuildTargetView in code. It has no key in Fields, so the
// JSON can't replace it.
GameplayConfiguration::GameplayConfiguration() : headerTargetTileTemplate(BuildTargetView) {}

GameplayConfiguration& GameplayConfiguration::Get()
{
    return ConfigurationManager::GetConfiguration<GameplayConfiguration>();
}

void GameplayConfiguration::Fields(JsonFields& field)
{
    field("gameplayBackground", gameplayBackground);
    field("tileContainerBackgroundColor", tileContainerBackgroundColor);
    field("powerupInventoryCountBackgroundColor", powerupInventoryCountBackgroundColor);
    field("headerTargetsOutlineBackgroundColor", headerTargetsOutlineBackgroundColor);
    field("headerTargetsBackgroundColor", headerTargetsBackgroundColor);
}

}
