/*
 * Picks the weekly token's icon, using the loader's sprite only when both the loader and the
 * sprite exist.
 */
#include "metagame/collectables/weekly_collectable.h"

#include "challenges/weekly/weekly_challenge_week_loader.h"

namespace Tumbletile
{

Sprite WeeklyCollectable::Icon(int) const
{
    const auto loader = WeeklyChallengeWeekLoader::Instance();
    return loader && loader->CollectableSprite() ? loader->CollectableSprite() : Collectable::Icon(0);
}

}
