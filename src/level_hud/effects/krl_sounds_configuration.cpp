/*
 * Fills the shared sounds configuration from the puzzle's JSON file, and leaves it alone if it has
 * another type.
 */
#include "level_hud/effects/krl_sounds_configuration.h"

#include "engine/assets/json_asset.h"
#include "metagame/config/game_configuration.h"

namespace Tumbletile
{

void KRLSoundsConfiguration::Load()
{
    if (const auto sounds = GameConfiguration::Get().soundsConfiguration.As<KRLSoundsConfiguration>())
        Assets::LoadInto("config/level_hud/sounds.json", *sounds);
}

void KRLSoundsConfiguration::Fields(JsonFields& field)
{
    // The base class reads its own fields first, so one file can hold both sets.
    GameSoundsConfiguration::Fields(field);
    field("questionMarkReveal", questionMarkReveal);
    field("collectMatch", collectMatch);
    field("attachItem", attachItem);
    field("grabItem", grabItem);
    field("lightningBolt", lightningBolt);
}

}
