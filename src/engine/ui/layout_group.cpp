/*
 * Places the active children of a rectangle in a line or a grid, one axis per call. Measuring adds
 * up what the children ask for, so that groups can nest, and arranging divides the rectangle's
 * present size among them and drives their places. Both work on the same filtered list of items,
 * which leaves out children that ignore layout. A grid's height depends on its column count, so
 * its width has to be settled first.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Tumbletile::Ui
{
namespace
{

bool IsIgnored(const SceneObject& object)
{
    const auto* element = FindEnabled<LayoutElement>(object);
    return element && element->IgnoreLayout();
}

/// The lengths of the slots of a line: stretched into spare room by their shares, or squeezed towards their minimums.
std::vector<float> ShareRoom(const std::vector<Extent>& extents, float room)
{
    // What grows starts from its minimum, so that equal shares give equal lengths whatever the content is.
    const auto base = [](const Extent& one) { return one.flexible > 0 && !one.isFixed ? one.min : one.preferred; };
    Extent total;
    for (const Extent& extent : extents)
    {
        total.min += extent.min;
        total.preferred += base(extent);
        total.flexible += extent.flexible;
    }
    // When room is short, each slot gives up the same fraction of its slack. Slots of 20 to 60 and
    // 20 to 100 in a room of 100 are half full, and become 40 and 60.
    const float fullness = Math::InverseLerp(total.min, total.preferred, room);
    // Spare room goes by share. A growing slot with minimum 20 and one share, beside a fixed 50 in
    // a room of 170, gets all the spare 100 and becomes 120.
    const float perShare = total.flexible > 0 ? std::max(0.0f, room - total.preferred) / total.flexible : 0;

    std::vector<float> lengths;
    for (const Extent& extent : extents)
        lengths.push_back(Math::Lerp(extent.min, base(extent), fullness) + extent.flexible * perShare);
    return lengths;
}

}

bool LayoutGroup::Places(const RectTransform& rect)
{
    const RectTransform* parent = rect.ParentRect();
    return parent && FindEnabled<LayoutGroup>(*parent->Owner()) && !IsIgnored(*rect.Owner());
}

std::vector<RectTransform*> LayoutGroup::Items() const
{
    std::vector<RectTransform*> items;
    for (RectTransform* child : ActiveChildRects(*Owner()))
    {
        if (!IsIgnored(*child->Owner()))
            items.push_back(child);
    }
    return items;
}

float LayoutGroup::AlignedOffset(Vector2 align, Axis axis, float spare)
{
    // Alignment counts y upwards but offsets run down from the top: with 40 to spare, a y of 1
    // gives 0 and a y of 0 gives 40.
    return spare * (axis == Axis::Horizontal ? align.x : 1 - align.y);
}

float LineLayout::Gaps(std::size_t itemCount) const
{
    return itemCount > 1 ? _options.spacing * static_cast<float>(itemCount - 1) : 0;
}

std::optional<Extent> LineLayout::MeasureContent(Axis axis) const
{
    const auto items = Items();
    const bool isAlong = axis == _direction;
    Extent total;
    for (const RectTransform* item : items)
    {
        const Extent extent = Layout::Measure(*item, axis);
        // Lengths add up along the line, while across it the largest child decides.
        total.min = isAlong ? total.min + extent.min : std::max(total.min, extent.min);
        total.preferred = isAlong ? total.preferred + extent.preferred : std::max(total.preferred, extent.preferred);
    }
    const float extra = _options.padding.Total(axis) + (isAlong ? Gaps(items.size()) : 0);
    return Extent{.min = total.min + extra, .preferred = total.preferred + extra};
}

void LineLayout::ArrangeChildren(Axis axis)
{
    const float room = Along(Transform().Size(), axis) - _options.padding.Total(axis);
    if (axis == _direction)
        ArrangeAlong(axis, room);
    else
        ArrangeAcross(axis, room);
}

void LineLayout::ArrangeAlong(Axis axis, float room)
{
    auto items = Items();
    if (_options.reverse)
        std::ranges::reverse(items);
    room -= Gaps(items.size());

    std::vector<Extent> extents;
    for (const RectTransform* item : items)
        extents.push_back(Layout::Measure(*item, axis));
    std::vector<Extent> slotExtents = extents;
    // Only the slots get the extra share. The untouched extents still tell below which children
    // asked to grow themselves.
    for (Extent& slot : slotExtents)
        slot.flexible = std::max(slot.flexible, _options.expand ? 1.0f : 0.0f);
    const std::vector<float> slots = ShareRoom(slotExtents, room);

    for (const float slot : slots)
        room -= slot;
    // What the slots left over shifts the line as a whole. It is about zero once any slot has a
    // share of the spare room.
    float position = _options.padding.Leading(axis) + AlignedOffset(_options.align, axis, room);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        // A fixed 50 in a slot of 120 stays 50 and starts 35 into the slot. If the slot was
        // squeezed below 50, the child shrinks with it.
        const bool keepsSize = extents[i].isFixed && extents[i].flexible <= 0;
        const float size = keepsSize ? std::min(extents[i].preferred, slots[i]) : slots[i];
        items[i]->DrivePlace(axis, position + (slots[i] - size) / 2, size);
        position += slots[i] + _options.spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis, float room)
{
    for (RectTransform* item : Items())
    {
        const Extent extent = Layout::Measure(*item, axis);
        // A child without a fixed size fills the thickness, yet never goes below its minimum. It
        // may then be larger than the room, and the negative spare room spreads the overflow by
        // the alignment.
        const float size = extent.isFixed ? extent.preferred : std::max(room, extent.min);
        item->DrivePlace(axis, _options.padding.Leading(axis) + AlignedOffset(_options.align, axis, room - size), size);
    }
}

int GridLayout::Columns() const
{
    if (_options.columns > 0)
        return _options.columns;
    // One spacing is added because n cells have only n - 1 gaps: cells of 100 with spacing 10 in a
    // room of 320 give 330 / 110, so 3 columns.
    const float room = Transform().Width() - _options.padding.Total(Axis::Horizontal) + _options.spacing.x;
    constexpr float RoundingSlack = 0.001f;
    // The slack keeps a rounding error from losing a column that just fits. At least one column
    // remains, so `Rows` and `ArrangeChildren` can divide by it.
    return std::max(1, Math::FloorToInt(room / (_options.cell.x + _options.spacing.x) + RoundingSlack));
}

int GridLayout::Rows(int itemCount) const
{
    // Rounds up: 7 items in 3 columns make 6 / 3 + 1 = 3 rows.
    return itemCount > 0 ? (itemCount - 1) / Columns() + 1 : 0;
}

float GridLayout::Span(int cells, Axis axis) const
{
    const float spacing = Along(_options.spacing, axis);
    return cells > 0 ? static_cast<float>(cells) * (Along(_options.cell, axis) + spacing) - spacing : 0;
}

std::optional<Extent> GridLayout::MeasureContent(Axis axis) const
{
    const int count = static_cast<int>(Items().size());
    const auto padded = [&](int cells) { return Span(cells, axis) + _options.padding.Total(axis); };
    if (axis == Axis::Vertical)
        return Extent{.min = padded(Rows(count)), .preferred = padded(Rows(count))};
    if (_options.columns > 0)
        return Extent{.min = padded(_options.columns), .preferred = padded(_options.columns)};
    // With a free column count, the grid would like one single row but can shrink to one column.
    return Extent{.min = padded(1), .preferred = padded(count)};
}

void GridLayout::ArrangeChildren(Axis axis)
{
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = Columns();
    const float room = Along(Transform().Size(), axis) - _options.padding.Total(axis);
    const float cell = Along(_options.cell, axis);
    for (int i = 0; i < count; ++i)
    {
        const int row = i / columns;
        const int index = axis == Axis::Horizontal ? i % columns : row;
        // Five items in 3 columns leave 2 cells in the last row, which is aligned by that shorter
        // span. Vertically the rows move as one block.
        const int cells = axis == Axis::Horizontal ? std::min(columns, count - row * columns) : Rows(count);
        const float start =
            _options.padding.Leading(axis) + AlignedOffset(_options.align, axis, room - Span(cells, axis));
        items[i]->DrivePlace(axis, start + static_cast<float>(index) * (cell + Along(_options.spacing, axis)), cell);
    }
}

}
