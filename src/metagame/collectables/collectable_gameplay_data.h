#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

class Collectable;

/// The tiles of one kind that are wanted in the next level.
struct CollectableGameplayData
{
    Ref<Tumbletile::Collectable> Collectable;
    int AmountToInstantiate = 0;

    /// Each collected tile counts this many.
    int AmountMultiplier = 1;
    int IconVariationIndex = 0;
};

}
