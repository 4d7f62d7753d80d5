#pragma once

#include "engine/ui/node.h"
#include "kit/palette.h"

// Decoration. It takes no taps, runs on real time, and stays out of its parent's layout, except for the spinner.

namespace Tumbletile::Kit
{

Ui::Node Spinner(Ui::Node parent, float size = 128, Color color = Color::White());

/// Turning beams and a soft light, centred on the parent. Add them before what they shine behind. The beams turn for
/// some seconds whenever they show, and then come to rest.
Ui::Node Rays(Ui::Node parent, float size = 700, Color color = Palette::Sunlight);
/// The same beams standing still, for a screen that turns them in a way of its own.
Ui::Node StillRays(Ui::Node parent, float size = 700, Color color = Palette::Sunlight);
Ui::Node Glow(Ui::Node parent, float size = 500, Color color = Palette::Sunlight);

/// These convert to `Ref<ParticleEmitter>`, and play whenever they are activated.
Ui::Node ConfettiRain(Ui::Node parent);
Ui::Node ConfettiBurst(Ui::Node parent);
Ui::Node Sparkles(Ui::Node parent, Vector2 area = {300, 300});

/// Makes the node breathe a few times, by that share of its size, whenever it shows, and returns it. Switched off and
/// on again within one frame on a screen in view, it stays as it was.
Ui::Node Pulse(Ui::Node node, float amount = 0.05f);

/// A dim over the parent with a spinner on it, which swallows taps.
Ui::Node BusyOverlay(Ui::Node parent);

}
