#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

#include <optional>

namespace Tumbletile::Ui
{

class RectTransform;

/// How much room something wants along one axis.
struct Extent
{
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
    /// The size was asked for, rather than measured from content.
    bool isFixed = false;
};

/// A component that lives on a rectangle.
class Element : public Component
{
public:
    RectTransform& Transform() const;

    void OnAttach() override;

protected:
    void MarkLayoutDirty() const;

    /// Stores a value that layout depends on.
    template <class T>
    void SetLayoutValue(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        MarkLayoutDirty();
    }

private:
    Ref<RectTransform> _transform;
};

/// An element that has a say in layout while it is enabled. All widths are settled before any height is asked for.
class LayoutPart : public Element
{
public:
    /// The size of the content, if this part has any.
    virtual std::optional<Extent> MeasureContent(Axis) const { return std::nullopt; }

    /// Sizes the part's own rectangle.
    virtual void FitSelf(Axis) {}

    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
};

/// Lays out what has changed, once a frame and before anything is drawn.
namespace Layout
{

void MarkDirty(RectTransform& rect);

/// Lays out the rectangle and all below it at once, also while they are inactive.
void RebuildNow(RectTransform& rect);

/// Does at once what would otherwise wait for the end of the frame.
void Flush();

/// What the rectangle asks of a layout: by its layout element, else its own size, else its content.
Extent Measure(const RectTransform& rect, Axis axis);

/// The size of the rectangle's group, text or picture.
std::optional<Extent> MeasureContent(const RectTransform& rect, Axis axis);

}

}
