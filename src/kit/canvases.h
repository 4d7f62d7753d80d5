#pragma once

#include "engine/ui/node.h"

namespace Tumbletile::Kit
{

/// The game's canvases from the back to the front. The values are sorting orders, with room between them.
enum class Layer
{
    /// These two are painted by the main camera: one behind its sprites, one on their sorting layer "UI".
    Background = -200,
    World = -100,

    Hud = 0,
    Pages = 1000,
    Popups = 2000,
    Effects = 3000,
    Tutorial = 4000,
    Ads = 25000,
    SystemDialogs = 28000,
    Debug = 30000,
};

constexpr int OrderOf(Layer layer)
{
    return static_cast<int>(layer);
}

/// A canvas of at least 1080 x 1920 units over the screen. `offset` orders canvases within one layer. For the two
/// camera layers, make the camera first.
Ui::Node Canvas(std::string name, Layer layer, Ref<SceneObject> parent = {}, int offset = 0);

/// The part of a full-screen parent that no notch or system bar covers.
Ui::Node SafeArea(Ui::Node parent);

/// Covers its parent and swallows taps: unseen, or in the colour of a dialog's surroundings.
Ui::Node Blocker(Ui::Node parent);
Ui::Node Dim(Ui::Node parent);

}
