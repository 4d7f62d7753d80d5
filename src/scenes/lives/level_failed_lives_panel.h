#pragma once

#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// Shows the life that giving up has cost, and offers another try.
class LevelFailedLivesPanel : public PanelWithBackground
{
public:
    using PanelWithBackground::PanelWithBackground;

    void Show(bool hasUnlimitedLives, int livesCount, Callback onPlayLevel, Callback onReturnToHome);
};

}
