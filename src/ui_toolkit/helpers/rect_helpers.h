#pragma once

namespace Tumbletile
{

namespace Ui
{
class RectTransform;
}

/// Of the nearest canvas; 1 when there is none.
float GetParentCanvasScaleFactor(const Ui::RectTransform& rect);

/// Gives `rect` the anchors, the position and the size delta of `source`.
void CopyFrom(Ui::RectTransform& rect, const Ui::RectTransform& source);

}
