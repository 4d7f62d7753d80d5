/*
 * Builds interface objects through small handles whose calls can be chained. Methods such as
 * `Child`, `Row` and `Label` create an object below this one and return its handle, while those
 * that set a property change this object and return the same handle. Order can matter: `At` and
 * `Dock` look for a size that is already set, and fall back to hugging the content without one.
 * Scrolling views are put together from these same calls.
 */
#include "engine/ui/node.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/clip.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/scroll_view.h"
#include "runtime/exception.h"
#include "runtime/type_name.h"

namespace Tumbletile::Ui
{
namespace
{

void SetLength(RectTransform& rect, Axis axis, float length)
{
    // A length of its own needs anchors that meet. They collapse to the point where the pivot lies
    // between them, so anchors 0 and 1 with a pivot of 0.5 both become 0.5.
    if (rect.IsStretched(axis))
    {
        const float middle = Along(rect.AnchorMin() + (rect.AnchorMax() - rect.AnchorMin()) * rect.Pivot(), axis);
        rect.SetAnchors(WithAlong(rect.AnchorMin(), axis, middle), WithAlong(rect.AnchorMax(), axis, middle));
    }
    rect.SetSize(axis, length);
}

void FitAlong(SceneObject& object, Axis axis)
{
    // An existing fitter is reused, so `FitWidth` followed by `FitHeight` fits both axes.
    const auto fitter = object.Get<ContentFitter>();
    (fitter ? fitter : object.Add<ContentFitter>(false, false))->SetFits(axis, true);
}

Vector2 MiddleOf(Edge edge)
{
    if (edge == Edge::Left || edge == Edge::Right)
        return edge == Edge::Left ? Anchor::Left : Anchor::Right;
    return edge == Edge::Top ? Anchor::Top : Anchor::Bottom;
}

Scroller MakeScroller(Node view, Node content, Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    // The view itself takes taps, so that a drag can also begin in the gaps between its items.
    view.Clipped().TakeTaps().Add<ScrollView>({.content = content, .horizontal = horizontal, .vertical = !horizontal});
    return {view, content.Named("Content")};
}

}

Node Node::Canvas(std::string name, int sortingOrder, Ref<SceneObject> parent)
{
    const Node node = Node(SceneObject::Create(std::move(name), parent)).Fill().With<CanvasScaler>();
    const auto canvas = node.Add<Ui::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // A canvas inside another one has to override sorting for its own order to count. A root
    // canvas has nothing to override.
    canvas->SetOverrideSorting(!canvas->IsRoot());
    return node;
}

Node Node::Child(std::string name) const
{
    // A new child starts out filling its parent, until `Width`, `At`, `Dock` or the like says
    // otherwise.
    return Node(SceneObject::Create(std::move(name), _object)).Fill();
}

Node Node::Row(const LineOptions& options) const
{
    return Child("Row").AsRow(options);
}

Node Node::Column(const LineOptions& options) const
{
    return Child("Column").AsColumn(options);
}

Node Node::Grid(const GridOptions& options) const
{
    return Child("Grid").With<GridLayout>(options);
}

Node Node::Image(Sprite sprite, Color color) const
{
    return Child("Image").With<Ui::Image>(std::move(sprite)).Tint(color);
}

Node Node::Icon(Sprite sprite) const
{
    const Node node = Child("Icon");
    const auto image = node.Add<Ui::Image>(std::move(sprite));
    image->SetPreserveAspect(true);
    // An icon is decoration, so taps go to what lies beneath it, such as the button it sits on.
    image->SetRaycastTarget(false);
    return node;
}

Node Node::Label(std::string text, const TextStyle& style, const TextPaint& paint) const
{
    return Child("Label").With<Ui::Label>(std::move(text), style, paint);
}

Node Node::Button(std::string name) const
{
    return Child(std::move(name)).With<Ui::Button>();
}

Scroller Node::ScrollColumn(const LineOptions& options) const
{
    const Node view = Child("ScrollView");
    // Docked at the top, the column spans the view's width and grows downwards from its upper
    // edge. No thickness is passed, so the height can follow the content.
    return MakeScroller(view, view.Column(options).Dock(Edge::Top), Axis::Vertical);
}

Scroller Node::ScrollRow(const LineOptions& options) const
{
    const Node view = Child("ScrollView");
    return MakeScroller(view, view.Row(options).Dock(Edge::Left), Axis::Horizontal);
}

Scroller Node::Pages(int startingPage) const
{
    const Node view = Child("Pages");
    // The content is a plain child without a group, so nothing here arranges the pages placed in
    // it.
    const Scroller scroller = MakeScroller(view, view.Child(), Axis::Horizontal);
    view.Add<PageSnapper>(startingPage);
    return scroller;
}

Node Node::Width(float width) const
{
    SetLength(Transform(), Axis::Horizontal, width);
    return *this;
}

Node Node::Height(float height) const
{
    SetLength(Transform(), Axis::Vertical, height);
    return *this;
}

Node Node::At(Vector2 anchor, Vector2 offset) const
{
    RectTransform& rect = Transform();
    rect.SetAnchors(anchor, anchor);
    // Anchor and pivot are the same point, so an anchor of (1, 1) puts the top right corner on the
    // parent's top right corner and `offset` counts from there.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(offset);
    for (const Axis axis : BothAxes)
    {
        // A size given earlier in the chain is kept, so `Width` before `At` leaves only the height
        // to the content.
        if (!rect.OwnSize(axis))
            rect.HugContent(axis);
    }
    return *this;
}

Node Node::Dock(Edge edge, std::optional<float> thickness, Insets margin) const
{
    const Axis across = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    const Vector2 middle = MiddleOf(edge);
    const float side = Along(middle, across);
    RectTransform& rect = Transform();
    // The present size must be read before `Stretch`, which overwrites it through the offsets.
    thickness = thickness ? thickness : rect.OwnSize(across);
    // Both anchors share the edge's coordinate on the axis across and span the full range on the
    // other. For the top edge they are (0, 1) and (1, 1), with the pivot at (0.5, 1).
    Pivot(middle).Stretch(WithAlong(Anchor::BottomLeft, across, side), WithAlong(Anchor::TopRight, across, side),
                          margin);
    // Replaces the size that the margins left on this axis. The zero is only a start for a
    // rectangle that hugs its content.
    rect.SetSize(across, thickness.value_or(0));
    if (!thickness)
        rect.HugContent(across);
    return *this;
}

Node Node::Stretch(Vector2 anchorMin, Vector2 anchorMax, Insets margin) const
{
    RectTransform& rect = Transform();
    rect.SetAnchors(anchorMin, anchorMax);
    // Margins count inwards, so those at the right and top turn negative: a right margin of 10
    // puts the right edge at -10 from its anchor.
    rect.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    return *this;
}

Node Node::Pivot(Vector2 pivot) const
{
    Transform().SetPivot(pivot);
    return *this;
}

Node Node::Offset(Vector2 offset) const
{
    // Adds to the present position, so repeated calls sum up. `At` sets the position outright and
    // would discard an offset made before it.
    Transform().SetAnchoredPosition(Transform().AnchoredPosition() + offset);
    return *this;
}

Node Node::Rotate(float degrees) const
{
    _object->SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Node Node::Scale(float scale) const
{
    _object->SetLocalScale(scale);
    return *this;
}

Node Node::Grow(float share) const
{
    // Both axes get the share, as the object does not know which way its parent's line runs.
    // `LineLayout` uses only the share along its direction, and there a share also lets a child
    // with a fixed size grow.
    const auto element = _object->GetOrAdd<LayoutElement>();
    element->SetFlexibleWidth(share);
    element->SetFlexibleHeight(share);
    return *this;
}

Node Node::MinSize(float width, float height) const
{
    const auto element = _object->GetOrAdd<LayoutElement>();
    element->SetMinWidth(width);
    element->SetMinHeight(height);
    return *this;
}

Node Node::IgnoreLayout() const
{
    _object->GetOrAdd<LayoutElement>()->SetIgnoreLayout(true);
    return *this;
}

Node Node::FitWidth() const
{
    FitAlong(*_object, Axis::Horizontal);
    return *this;
}

Node Node::FitHeight() const
{
    FitAlong(*_object, Axis::Vertical);
    return *this;
}

Node Node::Named(std::string name) const
{
    _object->SetName(std::move(name));
    return *this;
}

Node Node::Active(bool active) const
{
    _object->SetActive(active);
    return *this;
}

Node Node::Tint(Color color) const
{
    Get<Graphic>()->SetColor(color);
    return *this;
}

Node Node::Opacity(float alpha) const
{
    Get<CanvasGroup>()->SetAlpha(alpha);
    return *this;
}

Node Node::Clipped(Insets padding) const
{
    return With<Clip>(padding);
}

Node Node::NoTaps() const
{
    Get<CanvasGroup>()->SetBlocksRaycasts(false);
    return *this;
}

Node Node::TakeTaps(float reach) const
{
    // A graphic that is already there becomes the target. Only an object without one gets a
    // `HitArea`.
    const Ref<Graphic> graphic = _object->Get<Graphic>() ? Get<Graphic>() : Ref<Graphic>(Add<HitArea>());
    graphic->SetRaycastTarget(true);
    // Padding counts inwards, so a reach of 10 becomes -10 and widens the area on each side.
    graphic->SetRaycastPadding(Insets::All(-reach));
    return *this;
}

Node Node::SortAt(int order) const
{
    const auto canvas = _object->GetOrAdd<Ui::Canvas>();
    // Without the override, the order set below would not lift the object out of its parent
    // canvas. The layer is taken from the root, so the order is compared within that same layer.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(canvas->Root().GetSortingLayer());
    canvas->SetSortingOrder(order);
    return *this;
}

void Node::ThrowMissing(const std::type_info& type) const
{
    // The path tells which object in the tree lacked the component.
    throw InvalidOperationException(_object->Path() + " has no " + TypeName(type));
}

}
