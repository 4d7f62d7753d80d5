#pragma once

#include "metagame/collectables/collectable.h"

namespace Tumbletile
{

/// Every kind of collectable. `CollectablesManager::CollectablesDatabase` gives the game's.
class CollectablesDatabase : public DataAsset
{
public:
    Ref<Collectable> lifeCollectable;
    Ref<Collectable> starCollectable;
    Ref<Collectable> gemCollectable;
    Ref<Collectable> weeklyChallengeCollectable;
    Ref<Collectable> renovateCollectable;
    Ref<Collectable> jigsawCollectable;

    /// The lightning, then the clock.
    std::vector<Ref<Collectable>> streakCollectables;

    /// All but the jigsaw's.
    std::vector<Ref<Collectable>> AllCollectables() const;

    /// Reading adds each kind to the assets, under "Collectables" and its name.
    void Fields(JsonFields& field);
};

}
