#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "kit/panels.h"
#include "kit/pictures.h"

// Each node converts to a `Ref` of its control. Those without a width take the column's, or the row's spare room.

namespace Tumbletile::Kit
{

/// These three are a `Ui::Toggle`, off at first. The last is a square button whose glyph is struck out while off.
Ui::Node Switch(Ui::Node parent, std::string name);
Ui::Node Checkbox(Ui::Node parent, std::string name);
Ui::Node IconToggle(Ui::Node parent, std::string name, const Art& glyph, float size = 150);

/// A well with an icon and a text, to whose end a control or a button can be added.
LabelledParts SettingRow(Ui::Node parent, const Art& icon, const Text& text);

Ui::Node Slider(Ui::Node parent, std::string name, Tone tone = Tone::Go);
Ui::Node Dropdown(Ui::Node parent, std::string name, std::vector<std::string> options = {});

struct InputParts : Ui::Node
{
    Ui::Node frame = {};
    /// Only a text area has one.
    Ui::Node scrollbar = {};
};

/// Both are a `Ui::TextInput`: one line, and several.
InputParts TextInput(Ui::Node parent, std::string name, const Text& placeholder = {});
InputParts TextArea(Ui::Node parent, std::string name, const Text& placeholder, float height);

/// A strip for tabs, of which one is always on.
Ui::Node TabBar(Ui::Node parent);

/// A `Ui::Toggle`; the first of a bar starts on. `content`, if given, is active while the tab is on.
LabelledParts Tab(Ui::Node bar, std::string name, const Text& text, Ui::Node content = {});

}
