#pragma once

#include "engine/ui/slider.h"
#include "kit/buttons.h"
#include "kit/panels.h"

// Widgets that show an amount or a state.

namespace Tumbletile::Kit
{

struct PillOptions
{
    Art icon = {};
    Vector2 size = {300, 84};

    /// When given, the whole pill is a button of this name, with a green plus at its end.
    std::string button = {};
};

struct PillParts : LabelledParts
{
    Ui::Node frame = {};
    Ui::Node icon = {};
    Ui::Node plus = {};
};

/// A counter or a timer on a dark capsule.
PillParts Pill(Ui::Node parent, const Text& text, const PillOptions& options = {});

/// A count or a word on the parent's upper right corner, as wide as its text.
LabelledParts Badge(Ui::Node parent, const Text& text, Tone tone = Tone::Danger, float height = 68);

/// The same capsule as a part of a row or a column: "New", "x2".
LabelledParts Tag(Ui::Node parent, const Text& text, Tone tone = Tone::Event, float height = 60);

/// A pulsing dot on the parent's upper right corner.
Ui::Node NotificationDot(Ui::Node parent);

/// A ribbon and a star-shaped seal for offers. They come in `Danger`, `Gold`, `Event` and `Go`.
LabelledParts Ribbon(Ui::Node parent, const Text& text, Tone tone = Tone::Danger, float width = 640);
LabelledParts Seal(Ui::Node parent, const Text& text, Tone tone = Tone::Danger, float size = 190);

/// A sash across the parent's upper left corner.
LabelledParts CornerRibbon(Ui::Node parent, const Text& text, float size = 200);

/// The node converts to `Ref<Ui::Slider>` and `fill` to `Ref<Ui::Image>`: set either the value or the fill amount.
struct BarParts : LabelledParts
{
    Ui::Node fill = {};
};

/// Empty at first, and as wide as the column or the spare room of the row that it is in. It lets taps through.
BarParts ProgressBar(Ui::Node parent, Tone tone = Tone::Gold, float height = 64);

struct ItemParts : Ui::Node
{
    Ui::Node icon = {};
    Ui::Node amount = {};
};

/// A picture with an amount at its foot: bare, and on a cream tile.
ItemParts Item(Ui::Node parent, const Art& icon, const Text& amount, float size = 180);
ItemParts ItemCell(Ui::Node parent, const Art& icon, const Text& amount, float size = 200);

}
