/*
 * Collects rectangles whose layout has changed and settles them in rounds, once per layout phase
 * or at once on request. Each round climbs from a marked rectangle to its outermost enclosing
 * group, then works down from there, one axis at a time. Sizes are measured from below and handed
 * out from above, and whatever gets marked on the way waits for the next round.
 */
#include "engine/ui/layout.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

#include <unordered_set>
#include <utility>

namespace Tumbletile::Ui
{
namespace
{

/// A new size can unsettle what lies below, so layout repeats. This stops two parts that never agree.
constexpr int MaxRounds = 16;

enum class Reach
{
    /// Only as far as groups hand sizes down.
    Groups,
    // Also through rectangles without a group, down to the last active descendant.
    Everything,
};

struct DirtyRects
{
    std::vector<Ref<RectTransform>> rects;
    bool isFlushing = false;

    // The first use of the shared list is what hooks `Flush` into the frame.
    DirtyRects() { World::On(FramePhase::Layout).Add(&Layout::Flush); }
};

DirtyRects& Dirty()
{
    static DirtyRects dirty;
    return dirty;
}

bool HasFitter(const RectTransform& rect, Axis axis)
{
    const auto* fitter = FindEnabled<ContentFitter>(*rect.Owner());
    return fitter && fitter->Fits(axis);
}

bool HasDisabledGroup(const SceneObject& object)
{
    const auto group = object.Get<LayoutGroup>();
    return group && !group->Enabled();
}

// The order is own size, then the group's children, then their insides, since each step measures
// against the one before. A rectangle placed by its parent's group was already sized by it and
// skips the first step.
void Arrange(RectTransform& rect, Axis axis, Reach reach)
{
    const SceneObject& object = *rect.Owner();
    if (!LayoutGroup::Places(rect))
    {
        // With its group switched off, a rectangle keeps the size it had.
        const bool follows = rect.HugsContent(axis) || HasFitter(rect, axis);
        if (follows && Layout::MeasureContent(rect, axis) && !HasDisabledGroup(object))
            rect.DriveSize(axis, Layout::Measure(rect, axis).preferred);
        ForEachEnabled<LayoutPart>(object, [axis](LayoutPart& part) { part.FitSelf(axis); });
    }
    auto* group = FindEnabled<LayoutGroup>(object);
    if (group)
        group->ArrangeChildren(axis);
    if (!group && reach == Reach::Groups)
        return;
    for (RectTransform* child : ActiveChildRects(object))
        Arrange(*child, axis, reach);
}

void Rebuild(RectTransform& rect, Reach reach)
{
    // One axis is finished for the whole subtree before the next begins, because the height of
    // wrapped text depends on its settled width.
    for (const Axis axis : BothAxes)
        Arrange(rect, axis, reach);
}

// A change deep down can alter what each group above asks for, so work must start at the top of
// the unbroken chain of groups.
RectTransform& OutermostGroupOver(RectTransform& rect)
{
    RectTransform* parent = rect.ParentRect();
    return parent && FindEnabled<LayoutGroup>(*parent->Owner()) ? OutermostGroupOver(*parent) : rect;
}

void RebuildEach(const std::vector<Ref<RectTransform>>& rects)
{
    std::unordered_set<const RectTransform*> done;
    for (const auto& rect : rects)
    {
        if (!rect || !rect->Owner()->ActiveInHierarchy())
            continue;
        RectTransform& root = OutermostGroupOver(*rect);
        if (done.insert(&root).second)
            Guarded([&] { Rebuild(root, Reach::Groups); });
    }
}

}

RectTransform& Element::Transform() const
{
    return _transform ? *_transform : RectTransform::Of(*Owner());
}

void Element::OnAttach()
{
    _transform = RectTransform::Of(*Owner());
}

void Element::MarkLayoutDirty() const
{
    if (_transform)
        Layout::MarkDirty(*_transform);
}

namespace Layout
{

void MarkDirty(RectTransform& rect)
{
    auto& rects = Dirty().rects;
    // Catches only repeats in a row, which is cheap. Scattered repeats are merged in `RebuildEach`
    // by their common root.
    if (rects.empty() || rects.back().Get() != &rect)
        rects.emplace_back(rect);
}

void RebuildNow(RectTransform& rect)
{
    // Pending changes go first, then the groups above settle this rectangle's size, and only then
    // is its inside laid out to match. The last flush handles what those steps marked.
    Flush();
    Rebuild(OutermostGroupOver(rect), Reach::Groups);
    Rebuild(rect, Reach::Everything);
    Flush();
}

void Flush()
{
    DirtyRects& dirty = Dirty();
    // A nested call returns at once, and the rectangles it wanted are picked up by the outer loop.
    if (std::exchange(dirty.isFlushing, true))
        return;
    Guarded(Canvas::FitAllToScreen);
    // The list is swapped out before use, so marks made during a round join a new list instead of
    // growing the one being walked.
    for (int round = 0; round < MaxRounds && !dirty.rects.empty(); ++round)
        RebuildEach(std::exchange(dirty.rects, {}));
    dirty.rects.clear();
    dirty.isFlushing = false;
}

std::optional<Extent> MeasureContent(const RectTransform& rect, Axis axis)
{
    // A picture behind a group is its background, and has no say.
    if (const auto* group = FindEnabled<LayoutGroup>(*rect.Owner()))
        return group->MeasureContent(axis);
    std::optional<Extent> content;
    ForEachEnabled<LayoutPart>(*rect.Owner(), [&](const LayoutPart& part) {
        // With several measuring parts, the last one that has content decides.
        if (const auto measured = part.MeasureContent(axis))
            content = measured;
    });
    return content;
}

Extent Measure(const RectTransform& rect, Axis axis)
{
    const bool follows = HasFitter(rect, axis);
    // A fitter makes the rectangle's own size a mere result of earlier layout, so it is not taken
    // as a wish.
    auto own = follows ? std::nullopt : rect.OwnSize(axis);
    if (!own && HasDisabledGroup(*rect.Owner()))
        own = Along(rect.Size(), axis);
    Extent extent = own ? Extent{.min = *own, .preferred = *own} : MeasureContent(rect, axis).value_or(Extent{});
    extent.isFixed = extent.isFixed || own || follows;
    const auto* element = FindEnabled<LayoutElement>(*rect.Owner());
    return element ? element->Override(extent, axis) : extent;
}

}

}
