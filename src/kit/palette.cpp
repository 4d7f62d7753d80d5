/*
 * Gives the three shades of a widget, either from a fixed table by tone or worked out from one
 * colour.
 */
#include "kit/palette.h"

#include <algorithm>

namespace Tumbletile::Kit
{

Shades ShadesOf(Tone tone)
{
    switch (tone)
    {
    case Tone::Go:
        return {Color::Hex(0x8FE04A), Color::Hex(0x45B52E), Color::Hex(0x26741F)};
    case Tone::Calm:
        return {Color::Hex(0x62C4FF), Color::Hex(0x2F86E8), Color::Hex(0x1C4F9E)};
    case Tone::Gold:
        return {Color::Hex(0xFFDB57), Color::Hex(0xFFA424), Color::Hex(0xA85C0C)};
    case Tone::Danger:
        return {Color::Hex(0xFF8A7A), Color::Hex(0xE8483F), Color::Hex(0x96241F)};
    case Tone::Event:
        return {Color::Hex(0xB48CFF), Color::Hex(0x7A52E0), Color::Hex(0x46299A)};
    case Tone::Card:
        return {Color::Hex(0xFFFAF0), Color::Hex(0xFFECCB), Color::Hex(0xE0A760)};
    case Tone::Muted:
        // Muted shares the grey below with values outside the enum, so the function returns on
        // every path.
        break;
    }
    return {Color::Hex(0xC9CEDB), Color::Hex(0x969DB2), Color::Hex(0x5A6178)};
}

Shades ShadesAround(Color middle)
{
    const auto shade = [middle](float gain, float lift) {
        const auto channel = [=](float value) { return std::clamp(value * gain + lift, 0.0f, 1.0f); };
        return Color{channel(middle.r), channel(middle.g), channel(middle.b), 1};
    };
    // A channel of 0.5 becomes 0.675 at the top, 0.445 at the bottom and 0.29 at the edge. The
    // clamp holds bright and dark colours within range, and the result is opaque.
    return {.top = shade(1.15f, 0.1f), .bottom = shade(1.03f, -0.07f), .edge = shade(0.72f, -0.07f)};
}

}
