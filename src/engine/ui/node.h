#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

#include <string>
#include <typeinfo>

namespace Tumbletile::Ui
{

struct Scroller;

/// A handle on a scene object, for writing templates. Nouns make a child and return it; all else changes this object
/// and returns it, so calls chain. A new child fills its parent until it is given a size or a place, or a row or column
/// places it. A node converts to a `Ref` of its object or of any component on it.
class Node
{
public:
    Node() = default;
    Node(Ref<SceneObject> object) : _object(std::move(object)) {}

    template <std::derived_from<Component> T>
    Node(const Ref<T>& component) : _object(component->Owner())
    {
    }

    /// A root canvas over the screen, at least 1080 x 1920 units large.
    static Node Canvas(std::string name, int sortingOrder = 0, Ref<SceneObject> parent = {});

    // Children

    Node Child(std::string name = "Node") const;
    Node Row(const LineOptions& options = {}) const;
    Node Column(const LineOptions& options = {}) const;
    Node Grid(const GridOptions& options) const;

    /// Stretched over its rectangle, and sliced if the sprite has borders. It takes taps.
    Node Image(Sprite sprite, Color color = {}) const;

    /// A picture that keeps its shape and lets taps through.
    Node Icon(Sprite sprite) const;
    Node Icon(Sprite sprite, float size) const { return Icon(std::move(sprite)).Size(size); }

    /// A plain block of colour. It takes taps.
    Node Block(Color color) const { return Image({}, color); }
    Node Label(std::string text, const TextStyle& style = {}, const TextPaint& paint = {}) const;

    /// A button with no look of its own, which takes taps on its whole rectangle.
    Node Button(std::string name) const;

    /// In a row or a column: a fixed gap, and one that takes all the spare room.
    Node Gap(float size) const { return Child("Gap").Size(size); }
    Node Spacer() const { return Child("Spacer").Grow(); }

    /// A clipped list that scrolls, whose content grows with its children.
    Scroller ScrollColumn(const LineOptions& options = {}) const;
    Scroller ScrollRow(const LineOptions& options = {}) const;

    /// Each child of the content is a page; the view has a `PageSnapper`.
    Scroller Pages(int startingPage = 0) const;

    // Size and place

    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(Vector2 size) const { return Size(size.x, size.y); }
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const;
    Node Height(float height) const;

    /// Puts that place of the rectangle on the same place of its parent, moved by `offset` (y up). A side that was
    /// given no size follows the content.
    Node At(Vector2 anchor, Vector2 offset = {}) const;

    /// Like `At`, but puts the rectangle's middle there, as for a badge on a corner.
    Node CenterAt(Vector2 anchor, Vector2 offset = {}) const { return At(anchor, offset).Pivot(Anchor::Center); }

    /// Along one edge of the parent. With no thickness it is as thick as its content.
    Node Dock(Edge edge, std::optional<float> thickness = {}, Insets margin = {}) const;

    Node Fill(Insets margin = {}) const { return Stretch(Anchor::BottomLeft, Anchor::TopRight, margin); }
    Node Fill(float margin) const { return Fill(Insets::All(margin)); }

    /// Covers a part of the parent, given in fractions of it.
    Node Stretch(Vector2 anchorMin, Vector2 anchorMax, Insets margin = {}) const;

    Node Pivot(Vector2 pivot) const;
    Node Offset(Vector2 offset) const;
    Node Rotate(float degrees) const;
    Node Scale(float scale) const;

    // Layout

    /// Lays out this node's own children, as on a panel that grows with its content.
    Node AsRow(const LineOptions& options = {}) const { return With<RowLayout>(options); }
    Node AsColumn(const LineOptions& options = {}) const { return With<ColumnLayout>(options); }

    /// Takes a share of the spare room of the row or column that it is in.
    Node Grow(float share = 1) const;
    Node MinSize(float width, float height) const;

    /// The parent's row, column or grid leaves it alone.
    Node IgnoreLayout() const;

    /// Follows the size of the content, even where it is stretched or a line would fill it out.
    Node FitWidth() const;
    Node FitHeight() const;
    Node FitContent() const { return FitWidth().FitHeight(); }

    // Looks and taps

    Node Named(std::string name) const;
    Node Active(bool active) const;
    Node Hidden() const { return Active(false); }

    /// Sets the colour of the node's graphic.
    Node Tint(Color color) const;

    /// Fades the node and all below it, through a canvas group.
    Node Opacity(float alpha) const;
    Node Clipped(Insets padding = {}) const;

    /// Lets taps through the node and all below it.
    Node NoTaps() const;

    /// Takes taps on its rectangle, and that much beyond it.
    Node TakeTaps(float reach = 0) const;

    /// Paints the node at an order of its own, through an inner canvas.
    Node SortAt(int order) const;

    // Components

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) const
    {
        return _object->Add<T>(std::forward<Args>(args)...);
    }

    template <class T>
    Ref<T> Add(typename T::Wiring wiring) const
    {
        return _object->Add<T>(std::move(wiring));
    }

    /// Like `Add`, but returns the node.
    template <class T, class... Args>
    Node With(Args&&... args) const
    {
        _object->Add<T>(std::forward<Args>(args)...);
        return *this;
    }

    /// Throws when the node has none. A canvas group is added instead.
    template <class T>
    Ref<T> Get() const
    {
        if constexpr (std::is_same_v<T, CanvasGroup> || std::is_same_v<T, RectTransform>)
            return _object->GetOrAdd<T>();
        const Ref<T> found = _object->Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return found;
    }

    const Ref<SceneObject>& Object() const { return _object; }
    RectTransform& Transform() const { return RectTransform::Of(*_object); }
    SceneObject* operator->() const { return &*_object; }
    explicit operator bool() const { return static_cast<bool>(_object); }

    /// An empty node gives an empty reference.
    template <class T>
    operator Ref<T>() const
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return _object;
        else
            return _object ? Get<T>() : nullptr;
    }

private:
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Ref<SceneObject> _object;
};

/// The two ends of a scroll view: size and place `view`, which has the `ScrollView`, and fill `content`.
struct Scroller
{
    Node view;
    Node content;
};

}
