#pragma once

#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "kit/palette.h"
#include "kit/text.h"

// Each builder returns a node that converts to `Ref<Ui::Label>`. All labels shrink to fit.

namespace Tumbletile::Kit
{

struct LabelOptions
{
    float size = 48;
    Color color = Color::White();

    /// Without one the letters are bare, as on a card.
    std::optional<Color> outline = Palette::Navy;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
};

/// White with a dark outline, which reads on any picture.
Ui::Node Label(Ui::Node parent, const Text& text, const LabelOptions& options = {});

/// One line for a surface of that tone: white in its outline, or brown on `Tone::Card`.
Ui::Node Title(Ui::Node parent, const Text& text, Tone tone = Tone::Calm, float size = 76);

/// Brown text for cards, from large to small.
Ui::Node Heading(Ui::Node parent, const Text& text, TextAlign align = TextAlign::Center);
Ui::Node Body(Ui::Node parent, const Text& text, TextAlign align = TextAlign::Center);
Ui::Node Caption(Ui::Node parent, const Text& text, TextAlign align = TextAlign::Center);

/// Recolours a label for a surface of that tone.
void SetTone(const Ref<Ui::Label>& label, Tone tone);

/// Changes what a label says. A localized text goes on following the language.
void SetText(const Ref<Ui::Label>& label, const Text& text);

}
