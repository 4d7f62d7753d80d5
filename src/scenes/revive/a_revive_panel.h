#pragma once

#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class LevelRuntimeData;

/// Offers to go on with a lost level.
class ARevivePanel : public PanelWithBackground
{
public:
    using PanelWithBackground::PanelWithBackground;

    using ReviveCallback = std::function<void(bool usingCoins, bool userInitiallyPressedCloseOnRevive)>;

    virtual void Show(std::shared_ptr<LevelRuntimeData> levelRuntimeData, ReviveCallback onRevive, Callback onAbandon) = 0;
};

}
