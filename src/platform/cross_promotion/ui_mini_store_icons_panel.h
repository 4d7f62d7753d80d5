#pragma once

#include "foundation/singletons/singleton_behaviour.h"
#include "platform/cross_promotion/cross_promo_location_definer.h"
#include "runtime/event.h"

namespace Tumbletile
{

/// The mini store, which shows the maker's other games.
class UiMiniStoreIconsPanel : public Singletons::SingletonBehaviour<UiMiniStoreIconsPanel>
{
public:
    Event<> OnOpen;
    Event<> OnClose;

    void Open(const ICrossPromoLocationDefiner& location, bool ignoreTimeScale);
};

}
