#pragma once

#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// Sells a pack of one power-up or booster for coins.
class ConsumablesStorePanel : public PanelWithBackground
{
public:
    using PanelWithBackground::PanelWithBackground;

    void Show(const std::string& itemKey, Callback onClose);
};

}
