#pragma once

#include "engine/render/sprite.h"
#include "kit/palette.h"

/// The nine-sliced backgrounds of the widgets. A frame's lip and shadow lie inside its rectangle.
namespace Tumbletile::Kit::Frames
{

/// How much of a glossy frame's height its lip and shadow take, below the face.
float GlossyFoot(float height);

/// The radius of a glossy frame's corners; between them the face is as tall as it gets.
float GlossyRadius(float height);

/// The face of a button or a title. It is best at `height`, and stretches to any other.
Sprite Glossy(Tone tone, float height = 160);
Sprite Glossy(Shades shades, float height);

/// A glossy disc. It is not sliced.
Sprite GlossyDisc(Tone tone);
Sprite GlossyDisc(Shades shades);

/// How much of a card's height its lip and shadow take.
inline constexpr float CardFoot = 40;

/// The cream card of a dialog, with a rim in the tone.
Sprite Card(Tone rim = Tone::Card);

/// A hollow, in a card unless it is given another colour.
Sprite Well(Color color = Palette::Well, float radius = 36);

/// The dark ground of a counter or a bar.
Sprite Pill(float height, Color color = Palette::Navy);

/// The shiny filling of a bar.
Sprite Fill(Tone tone, float height);

/// A white-rimmed capsule for counts and tags.
Sprite Badge(Tone tone, float height);

/// A flat white shape, to be tinted.
Sprite Rounded(float radius);

/// A white line round a rounded rectangle, to be tinted.
Sprite Outline(float radius, float thickness);

/// The bar along the top or the bottom of a page.
Sprite Band(Tone tone);

Sprite Bubble();

/// Points down; its upper part covers the bubble's rim.
Sprite BubbleTail();

}
