/*
 * Expresses pixel distances as anchor fractions of the screen.
 */
#include "ui_toolkit/safe_area/safe_anchors.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{

void AnchorToSafeArea(Ui::RectTransform& rect)
{
    const Rect safe = Screen::SafeArea();
    const Vector2 screen = Screen::Size();
    rect.SetAnchors({safe.x / screen.x, safe.y / screen.y}, {safe.XMax() / screen.x, safe.YMax() / screen.y});
}

void StretchBetween(Ui::RectTransform& rect, float topPixels, float bottomPixels)
{
    const float height = Screen::Size().y;
    // With a height of 2000, a top of 100 and a bottom of 50, the vertical anchors become 0.025
    // and 0.95.
    rect.SetAnchors({0, bottomPixels / height}, {1, 1 - topPixels / height});
    // Zero offsets make the rectangle coincide with its anchors.
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
}

}
