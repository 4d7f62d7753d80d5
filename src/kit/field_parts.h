#pragma once

#include "kit/labels.h"

// What the game's controls and the plain ones share.

namespace Tumbletile::Kit
{

/// A node that takes taps, as wide as its column or as the spare room of its row.
Ui::Node WideField(Ui::Node parent, std::string name, float height);

/// Makes a `Ui::TextInput` of the field.
void AddTextInput(Ui::Node field, const Text& placeholder, const LabelOptions& look, float margin);

}
