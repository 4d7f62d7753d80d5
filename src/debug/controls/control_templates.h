/*
 * Gathers the debug rows' templates in one tuple type. Each control type occurs once in it, so a
 * template can be picked by type as well as by position.
 */
#pragma once

#include "debug/controls/button_controls.h"
#include "debug/controls/display_controls.h"
#include "debug/controls/input_controls.h"
#include "engine/scene/template.h"

#include <tuple>

namespace Tumbletile
{

/// One template for each kind of row.
using ControlTemplates =
    std::tuple<Template<TextControl>, Template<LongTextControl>, Template<StateControl>, Template<ButtonControl>,
               Template<RepeatButtonControl>, Template<DualButtonControl>, Template<TextWithButton>,
               Template<ToggleControl>, Template<DropdownControl>, Template<InputControl>, Template<TextWithInput>>;

// The set built from the kit's plain widgets.
ControlTemplates PlainControlTemplates();

}
