#pragma once

#include "kit/controls.h"

/// The plain and dense widgets of debug screens: light text on dark grey.
namespace Tumbletile::Kit::Plain
{

inline constexpr Color Ground = Color::Hex(0x1B2030);
inline constexpr Color Surface = Color::Hex(0x2E364D);
inline constexpr Color Ink = Color::Hex(0xE9EDF7);
inline constexpr Color Accent = Color::Hex(0x7CC4FF);

struct PageParts
{
    Ui::Node root;

    /// A row, to which more buttons can be added.
    Ui::Node header = {};
    Ui::Node title = {};
    Ui::Node close = {};

    /// The scroll view, and the column in it.
    Ui::Node view = {};
    Ui::Node body = {};
};

PageParts Page(Ui::Node parent, std::string name, const Text& title);

/// A row whose buttons and fields share its width.
Ui::Node Row(Ui::Node parent);

/// A column on a lighter ground, under a heading.
Ui::Node Section(Ui::Node parent, const Text& heading);

Ui::Node Heading(Ui::Node parent, const Text& text);

/// Tags show as they are written, so logs and stored values are safe in these.
Ui::Node Label(Ui::Node parent, const Text& text);
Ui::Node Code(Ui::Node parent, const Text& text);

/// A row with a caption on the left, and the value in `label` on the right.
LabelledParts Value(Ui::Node parent, const Text& caption, const Text& value = {});

LabelledParts Button(Ui::Node parent, std::string name, const Text& text, Tone tone = Tone::Calm);
LabelledParts Toggle(Ui::Node parent, std::string name, const Text& text);
Ui::Node Slider(Ui::Node parent, std::string name);
Ui::Node Dropdown(Ui::Node parent, std::string name, std::vector<std::string> options = {});
Ui::Node TextInput(Ui::Node parent, std::string name, const Text& placeholder = {});

}
