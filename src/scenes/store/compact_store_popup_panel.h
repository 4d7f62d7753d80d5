#pragma once

#include "scenes/store/store_open_origin.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// The small store that opens over any screen when coins are short.
class CompactStorePopupPanel : public PanelWithBackground
{
public:
    using PanelWithBackground::PanelWithBackground;

    void Show(StoreOpenOrigin storeOpenOrigin, bool isExpand, Callback onCloseCallback);
};

}
