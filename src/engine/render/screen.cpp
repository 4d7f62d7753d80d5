/*
 * Holds the screen's measures as globals; the setters share one helper, which raises the resize
 * event when the new value counts as a change.
 */
#include "engine/render/screen.h"

#include "engine/render/visible_change.h"

#include <algorithm>

namespace Tumbletile::Screen
{

namespace
{

constinit Vector2Int pixelSize = {540, 960};
constinit float density = 210;
constinit Insets safeInsets = {};

template <class T>
void Change(T& field, T value)
{
    if (ChangeVisible(field, value))
        OnResized().InvokeGuarded();
}

}

int Width()
{
    return pixelSize.x;
}

int Height()
{
    return pixelSize.y;
}

Vector2 Size()
{
    return pixelSize.ToFloat();
}

float Aspect()
{
    return Size().x / Size().y;
}

float Dpi()
{
    return density;
}

Rect SafeArea()
{
    // With y up, a top inset of 40 on 960 pixels leaves 0 to 920.
    return Rect::FromMinMax({safeInsets.left, safeInsets.bottom}, Size() - Vector2{safeInsets.right, safeInsets.top});
}

Event<>& OnResized()
{
    static Event<> event;
    return event;
}

void SetSize(Vector2Int pixels)
{
    // At least 1 each way, since `Aspect` divides by the height.
    Change(pixelSize, {std::max(pixels.x, 1), std::max(pixels.y, 1)});
}

void SetSafeInsets(Insets insets)
{
    Change(safeInsets, insets);
}

}
