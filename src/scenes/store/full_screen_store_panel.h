#pragma once

#include "scenes/store/store_open_origin.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// The store of the edition that has no footer.
class FullScreenStorePanel : public PanelWithBackground
{
public:
    using PanelWithBackground::PanelWithBackground;

    void ShowFullScreenStorePanel(StoreOpenOrigin storeOpenOrigin);
};

}
