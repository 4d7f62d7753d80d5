#include "level_hud/effects/krl_sounds_configuration.h"

#include "engine/assets/json_asset.h"

namespace Tumbletile
{

void KRLSoundsConfiguration::Fields(JsonFields& field)
{
    GameSoundsConfiguration::Fields(field);
    field("questionMarkReveal", questionMarkReveal);
    field("collectMatch", collectMatch);
    field("attachItem", attachItem);
    field("grabItem", grabItem);
    field("lightningBolt", lightningBolt);
}

}
