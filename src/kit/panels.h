#pragma once

#include "engine/ui/scroll_view.h"
#include "kit/labels.h"

// Cards, wells and panels are columns that grow with what is put into them, unless they are given a size. A child that
// is placed by hand needs `IgnoreLayout()`.

namespace Tumbletile::Kit
{

Ui::Node Card(Ui::Node parent, Tone rim = Tone::Card);

/// A hollow in a card, for pictures and groups.
Ui::Node Well(Ui::Node parent);

/// A well whose children stand side by side: a row of a list, or of rewards.
Ui::Node WellRow(Ui::Node parent);

/// A glossy slab whose children stand side by side: an offer, a row of a list on a page, an event's banner.
Ui::Node Panel(Ui::Node parent, Tone tone);

/// A dark tray on a picture, whose children stand side by side.
Ui::Node Tray(Ui::Node parent);

Ui::Node Divider(Ui::Node parent);

/// A vertical list. Without a height it fills its parent, or the spare room of a column.
Ui::Scroller ScrollList(Ui::Node parent, std::optional<float> height = {}, float spacing = 24);

/// Something with a text on it.
struct LabelledParts : Ui::Node
{
    Ui::Node label = {};
};

/// A glossy title bar.
LabelledParts Banner(Ui::Node parent, const Text& text, Tone tone = Tone::Calm, Vector2 size = {680, 164});

struct BubbleParts : LabelledParts
{
    Ui::Node tail = {};
};

/// A speech bubble, as high as its text and whatever is added. Its pivot is on the side of the tail.
BubbleParts Bubble(Ui::Node parent, const Text& text, Ui::Edge tail = Ui::Edge::Bottom, float width = 640);

/// A bubble that points at `target` from above or below and stays on the screen. It is hidden at first.
BubbleParts Tooltip(Ui::Node target, const Text& text, Ui::Edge tail = Ui::Edge::Bottom, float width = 520);

/// Pops a tooltip up for a second. A second call starts over.
void FlashTooltip(const Ref<SceneObject>& tooltip);

}
