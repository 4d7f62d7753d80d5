#pragma once

#include "engine/math/rect.h"
#include "runtime/event.h"

/// The surface that the game draws on, in pixels from its lower left corner. The host sets it; it starts as 540 x 960.
namespace Tumbletile::Screen
{

/// Pixels at each edge that a notch or a system bar takes.
struct Insets
{
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    friend bool operator==(const Insets&, const Insets&) = default;
};

int Width();
int Height();
Vector2 Size();

/// Width over height.
float Aspect();
float Dpi();

/// The part of the screen that nothing covers.
Rect SafeArea();

/// Raised after the size, the density or the safe area has changed.
Event<>& OnResized();

void SetSize(Vector2Int pixels);
void SetSafeInsets(Insets insets);

}
