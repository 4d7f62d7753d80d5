#pragma once

#include "engine/ui/button.h"
#include "kit/labels.h"
#include "kit/pictures.h"
#include "kit/press_feedback.h"

namespace Tumbletile::Kit
{

namespace ButtonSize
{
inline constexpr Vector2 Large = {660, 190};
inline constexpr Vector2 Medium = {560, 156};
inline constexpr Vector2 Small = {300, 112};
}

/// A button and what is on it; parts that it lacks are empty. The node converts to `Ref<Ui::Button>`.
struct ButtonParts : Ui::Node
{
    /// All that sinks and turns grey.
    Ui::Node face = {};
    Ui::Node frame = {};

    /// The row of icon, label and price.
    Ui::Node content = {};
    Ui::Node label = {};
    Ui::Node icon = {};
    Ui::Node price = {};
};

struct ButtonOptions
{
    /// In a row that is too short, buttons narrow to fit.
    Vector2 size = ButtonSize::Medium;

    /// Stands before the text.
    Art icon = {};
};

ButtonParts Button(Ui::Node parent, std::string name, Tone tone, const Text& text, const ButtonOptions& options = {});

/// "Play on (coin) 100". The text may be empty; the icon, a coin unless given, stands before the price.
ButtonParts PriceButton(Ui::Node parent, std::string name, Tone tone, const Text& text, const Text& price,
                        const ButtonOptions& options = {});

/// For what is paid by watching an ad.
ButtonParts VideoButton(Ui::Node parent, std::string name, const Text& text, Vector2 size = ButtonSize::Medium);

/// Square, with a glyph or an icon.
ButtonParts IconButton(Ui::Node parent, std::string name, Tone tone, const Art& icon, float size = 128);
ButtonParts RoundButton(Ui::Node parent, std::string name, Tone tone, const Art& icon, float size = 128);
ButtonParts CloseButton(Ui::Node parent, std::string name = "Close");

/// A picture without a frame, such as a chest.
ButtonParts PictureButton(Ui::Node parent, std::string name, const Art& picture, float size = 180);

/// Underlined text, for "No, thanks" and the terms.
ButtonParts LinkButton(Ui::Node parent, std::string name, const Text& text, Color color = Palette::FaintInk);

/// Only the behaviour: put anything on its `face`.
ButtonParts BareButton(Ui::Node parent, std::string name, Vector2 size);

}
