/*
 * Sizes a popup's panel from its parent and places it at one of three heights.
 */
#include "ui_toolkit/modals/zq_modal_window_popup.h"

#include "runtime/exception.h"

namespace Tumbletile
{

namespace
{

float AnchorHeightOf(ZqModalWindowPopupType type)
{
    switch (type)
    {
    case ZqModalWindowPopupType::Top:
        return 1;
    case ZqModalWindowPopupType::Center:
        return 0.5f;
    case ZqModalWindowPopupType::Bottom:
        return 0;
    }
    throw ArgumentOutOfRangeException("popupType");
}

}

// Pivot and anchor coincide, so the offset moves the panel inwards from its edge. In a parent of
// 1000 by 2000 the panel is 800 by 700, offset by -200 at the top, 0 in the centre and 200 at the
// bottom.
void ZqModalWindowPopup::CreateChildren()
{
    const Vector2 room = Ui::RectTransform::Of(*Owner()->Parent()).Size();
    const Vector2 anchor = {0.5f, AnchorHeightOf(_popupType)};
    const float margin = 0.1f * room.y;
    _panel->SetPivot(anchor);
    _panel->SetAnchors(anchor, anchor);
    _panel->SetSize({0.8f * room.x, 0.35f * room.y});
    _panel->SetAnchoredPosition({0, margin * (1 - 2 * anchor.y)});
}

}
