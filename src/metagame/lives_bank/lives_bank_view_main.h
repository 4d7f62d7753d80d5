/*
 * Adds switching the whole page object on and off to the shared panel with a background.
 */
#pragma once

#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// The lives bank's page.
class LivesBankViewMain final : public PanelWithBackground
{
public:
    using PanelWithBackground::PanelWithBackground;

    void Initialise();
    void OnShow();
    void OnClose();
};

}
