/*
 * Runs a choice whose list exists only while it is open. `Open` builds a backdrop button under the
 * canvas root, with a panel of scrolling rows on it, and `_list` holds that backdrop until `Close`
 * destroys it. A click on a row closes the list and sets the value, and a click on the backdrop
 * only closes it. Every change of value passes through `SetValueWithoutNotify`, which keeps the
 * index in range and the caption in step.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <limits>

namespace Tumbletile::Ui
{
namespace
{

constexpr float MostRowsShown = 7.5f;

}

Dropdown::Dropdown(Wiring wiring)
    : _caption(wiring.caption), _options(std::move(wiring.options)), _look(std::move(wiring.look))
{
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    Close();
    _options = std::move(options);
    // Fits the old index to the new texts without an event: index 5 becomes 2 when three options
    // are left.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index)
{
    // Compares after clamping, so an index that ends up at the same option raises no event.
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before)
        OnValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // The inner maximum keeps the upper bound at 0 for an empty list, where the value is 0 and the
    // caption is blank.
    _value = Math::ClampInt(index, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    _caption->SetText(_options.empty() ? "" : _options.at(_value));
}

void Dropdown::Open()
{
    const auto canvas = Owner()->GetInParent<Canvas>();
    if (IsOpen() || !IsUsable() || _options.empty() || !canvas)
        return;
    const Node backdrop = Node(canvas->Root().Owner()).Button("DropdownList").IgnoreLayout();
    backdrop.SortAt(std::numeric_limits<int>::max()).Get<Canvas>()->SetSortingLayer(SortingLayer::Foreground);
    backdrop.Get<Button>()->OnClick.Add(this, &Dropdown::Close);
    _list = backdrop.Object();

    const Node panel = backdrop.Image(_look.background, _look.backgroundColor);
    PlacePanel(panel);
    const Scroller rows = panel.ScrollColumn();
    rows.view.Fill(_look.padding);
    for (int index = 0; index < static_cast<int>(_options.size()); ++index)
        AddRow(rows.content, index);
    rows.view.Get<ScrollView>()->CenterOn(Node(rows.content->Child(_value)).Transform());
}

void Dropdown::PlacePanel(const Node& panel) const
{
    const RectTransform& screen = *panel.Transform().ParentRect();
    const Rect room = screen.LocalRect();
    // The control may sit deep in the hierarchy with another scale, so its rectangle is brought
    // into the space of the panel's parent.
    const Rect control =
        TransformedBounds(screen.Owner()->WorldToLocal() * Owner()->LocalToWorld(), Transform().LocalRect());
    // With the default look, ten options give 7.5 * 96 + 2 * 12 = 744 units, and the rest is
    // reached by scrolling.
    const float rows = std::min(static_cast<float>(_options.size()), MostRowsShown);
    const float height = std::min(rows * _look.rowHeight + 2 * _look.padding, room.height);

    const bool fitsBelow = control.y - height >= room.y;
    // Above the control, the panel is pushed down as far as needed to stay under the top of the
    // room.
    const float bottom = fitsBelow ? control.y - height : std::min(control.YMax(), room.YMax() - height);
    // The local rectangle need not start at zero, while the anchored position counts from its
    // bottom left corner.
    panel.Size(control.width, height).At(Anchor::BottomLeft, Vector2{control.x, bottom} - room.Min());
}

void Dropdown::AddRow(const Node& rows, int index)
{
    const Node row = rows.Button("Option").Height(_look.rowHeight);
    if (index == _value)
        row.Block(_look.chosenColor);
    row.Label(_options.at(index), _caption->Style(), _caption->GetPaint()).Fill(Insets::Symmetric(_look.padding, 0));
    row.Get<Button>()->OnClick.Add(this, [this, index] {
        // Closing first lets listeners of `OnValueChanged` find the list already closed.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close()
{
    // `_list` is emptied first, so `IsOpen` is false from here on and a second call does nothing.
    if (const auto list = std::exchange(_list, nullptr))
    {
        list->SetActive(false);
        list->Destroy();
    }
}

void Dropdown::OnAttach()
{
    Selectable::OnAttach();
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Close();
}

}
