#pragma once

#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// Shows the time to the next life, and sells a refill.
class LivesPanel : public PanelWithBackground
{
public:
    using PanelWithBackground::PanelWithBackground;

    void Show(Callback onLivesRefilled, Callback onPopupClosed);
    void EnablePanel(bool popupModeLevelFailed);
};

}
