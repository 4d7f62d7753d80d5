#pragma once

namespace Tumbletile
{

namespace Ui
{
class RectTransform;
}

/// Anchors a child of a full-screen rectangle to the safe area. Its offsets stay as they are.
void AnchorToSafeArea(Ui::RectTransform& rect);

/// Stretches such a child over the screen, but for a strip of that many pixels at the top and at the bottom.
void StretchBetween(Ui::RectTransform& rect, float topPixels, float bottomPixels);

}
