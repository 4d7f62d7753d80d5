#pragma once

#include "engine/scene/component.h"
#include "scenes/store/store_open_origin.h"

namespace Tumbletile
{

class IStorePopupHandler;

/// The store's list of offers, on a page or on a panel.
class StorePopup : public Component
{
public:
    void Initialize(Ref<IStorePopupHandler> handler);
    void SetupView(StoreOpenOrigin origin, bool compact, bool expand);
};

}
