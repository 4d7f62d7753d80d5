#pragma once

#include "engine/math/color.h"
#include "runtime/enum_names.h"

namespace Tumbletile::Kit
{

/// What a widget is for, which decides its colours.
enum class Tone
{
    /// Green: the one main action.
    Go,

    /// Blue: titles, navigation and other actions.
    Calm,

    /// Rewards and power-ups.
    Gold,

    /// Red: close, give up, counts.
    Danger,

    /// Purple: challenges and offers.
    Event,

    /// Cream, with brown text: quiet actions and rows of a list.
    Card,

    /// Grey: locked or spent.
    Muted,
};
TUMBLETILE_ENUM_NAMES(Tone, Go, Calm, Gold, Danger, Event, Card, Muted);

/// The ends of a tone's gradient, and the dark of its lip and its text outline.
struct Shades
{
    Color top;
    Color bottom;
    Color edge;
};

Shades ShadesOf(Tone tone);

/// Shades like a tone's, for a colour that a theme chooses.
Shades ShadesAround(Color middle);

namespace Palette
{
/// Text on a card.
inline constexpr Color Ink = Color::Hex(0x6B4226);
inline constexpr Color FaintInk = Color::Hex(0x96693F);
inline constexpr Color Well = Color::Hex(0xF3D9AD);

/// Counters, and the outline of white text on a picture.
inline constexpr Color Navy = Color::Hex(0x23305E);
inline constexpr Color Dim = Color::Hex(0x10163A, 0.75f);
inline constexpr Color Sunlight = Color::Hex(0xFFE27A);
}

}

namespace Tumbletile
{
using Kit::Tone;
}
