#pragma once

#include "engine/render/sprite.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace Tumbletile
{

/// Loads the theme of the weekly challenge's present week, and hands its pictures to the views.
class WeeklyChallengeWeekLoader : public Singletons::SingletonBehaviour<WeeklyChallengeWeekLoader>
{
public:
    /// Every reward view waits for this.
    bool DidDoFirstLoad() const { return _didDoFirstLoad; }
    const Sprite& CollectableSprite() const { return _collectableSprite; }

private:
    bool _didDoFirstLoad = false;
    Sprite _collectableSprite;
};

}
