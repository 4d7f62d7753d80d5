#pragma once

#include "kit/dialog.h"
#include "ui_toolkit/panels/panel_setup.h"

namespace Tumbletile
{

// Each of these gives the root a canvas and a canvas group of its own, and returns what the panel's component needs.
// That component goes on the root.

/// The card scales in and out while the dim fades, and the close button gets its sound.
PanelSetup DialogPanel(const Kit::DialogParts& dialog, const PanelSettings& settings = {});

inline constexpr PanelSettings FadingPanel = {.openAnimation = PanelAnimation::Fade,
                                              .closeAnimation = PanelAnimation::Fade};

/// The whole page is the container.
PanelSetup PagePanel(const Kit::PageParts& page, const PanelSettings& settings = FadingPanel);

/// For a screen of any other shape. The container and the background, an image, lie below the root.
PanelSetup CustomPanel(Ui::Node root, Ui::Node container, Ui::Node background = {}, const PanelSettings& settings = {});

}
