/*
 * Opens and closes a floating debug panel from its draggable button. OnCreate prepares the canvas
 * and calls the derived page's Setup, or destroys the page where test mode is off. Each opening
 * picks the corner to hang from, refreshes the rows, fits the list to the screen and then scales
 * the panel up.
 */
#include "debug/floating/debug_floating_page.h"

#include "debug/test_device/test_device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "metagame/config/game_configuration.h"
#include "ui_toolkit/helpers/draggable_button.h"

namespace Tumbletile
{

void DebugFloatingPage::ChangeAnchorPosition(Ui::RectTransform& rect, bool right)
{
    const Vector2 corner = right ? Ui::Anchor::TopRight : Ui::Anchor::TopLeft;
    rect.SetAnchors(corner, corner);
    // With pivot and anchors on the same corner, a zero position puts the panel's corner exactly
    // on its parent's.
    rect.SetPivot(corner);
    rect.SetAnchoredPosition({});
}

void DebugFloatingPage::OnCreate()
{
    if (!TestDevice::Instance().IsEnabled())
    {
        Owner()->Destroy();
        return;
    }
    Owner()->MakePersistent();
    ParentCanvas()->SetSortingOrder(SortingOrder);
    ParentCanvas()->SetEnabled(true);
    Content()->SetLocalScale(0);
    Content()->SetActive(false);
    _wiring.openCloseButton->Setup(ParentCanvas());
    _wiring.openCloseButton->SetOnClick([this] { OpenClose(); });
    // Set before Setup, so that a derived page can already ask for Strategy there.
    _strategy = GameConfiguration::Get().monetizationStrategy;
    Setup();
}

void DebugFloatingPage::OpenClose()
{
    if (_isOpen)
        Close();
    else
        Open();
    // Flipped last, so UpdateView, OnShow and OnHide still see the old value of IsOpen.
    _isOpen = !_isOpen;
}

void DebugFloatingPage::SetVisible(bool visible)
{
    Owner()->SetActive(visible);
}

const Ref<SceneObject>& DebugFloatingPage::Content() const
{
    return _wiring.content->Owner();
}

void DebugFloatingPage::FitToScreen() const
{
    // Smaller than this, a page dragged down to the edge would show too little to scroll through.
    constexpr float LeastHeight = 300;
    constexpr float Margin = 16;

    Ui::RectTransform& list = *_wiring.list;
    const Ref<Ui::RectTransform> rows = list.Owner()->Get<Ui::ScrollView>()->Content();
    Ui::Layout::RebuildNow(*rows);
    // Measured from the panel's parent, which its opening and closing do not scale.
    const Ui::RectTransform& edge = *_wiring.content->ParentRect();
    const float screenBottom = edge.ScreenToLocal({edge.ScreenRect().x, 0}).y;
    const float padding = _wiring.content->Height() - list.Height();
    const float room = edge.LocalRect().y - screenBottom - padding - Margin;
    // With 644 units of room, rows of 900 get a list of 644 that scrolls, and rows of 200 get 200.
    // With 144 units of room, rows of 900 get 300.
    const float height = std::min(rows->Height(), std::max(room, LeastHeight));
    if (list.OwnSize(Ui::Axis::Vertical) != height)
        Ui::Node(list.Owner()).Height(height);
    Ui::Layout::RebuildNow(*_wiring.content);
}

void DebugFloatingPage::Open()
{
    // A button right of the middle opens its panel from the right corner, so that it extends
    // towards the middle.
    ChangeAnchorPosition(*_wiring.content, _wiring.openCloseButton->Owner()->LocalPosition().x > 0);
    // The rows must be up to date before FitToScreen measures them.
    UpdateView();
    FitToScreen();
    Content()->SetLocalScale(0);
    Content()->SetActive(true);
    ScaleContent(1);
    OnShow();
}

void DebugFloatingPage::Close()
{
    // The panel stays active until it has shrunk, while OnHide runs as soon as the closing starts.
    ScaleContent(0).OnComplete([content = Content()] { content->SetActive(false); });
    OnHide();
}

Tween DebugFloatingPage::ScaleContent(float scale)
{
    constexpr float Seconds = 0.1f;
    // A closing that ran on would hide the panel that has just been opened again.
    _scaling.Kill();
    _scaling = Tweens::Scale(Content(), scale, Seconds).SetUnscaled();
    return _scaling;
}

}
