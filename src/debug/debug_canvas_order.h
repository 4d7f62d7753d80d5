#pragma once

namespace Tumbletile::DebugCanvasOrder
{

// Places of the testers' canvases within the layer of the system dialogs (Kit::Layer::SystemDialogs).

/// The debug menu lies under the device's dialogs, which its pages open.
constexpr int Menu = -1000;
/// The floating pages lie under the debug menu, which one of them opens, and over the whole game, its ads included.
constexpr int FloatingPages = Menu - 10;
/// The game-clock overlay lies over the floating page that opens it.
constexpr int ClockOverlay = FloatingPages + 1;
/// The log console's popup and window lie over the floating pages, and under the debug menu.
constexpr int LogConsole = Menu - 5;

}
