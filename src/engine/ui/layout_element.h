#pragma once

#include "engine/ui/layout.h"

namespace Tumbletile::Ui
{

/// Overrides what its rectangle asks of a layout. A negative value overrides nothing.
class LayoutElement final : public LayoutPart
{
public:
    float MinHeight() const { return _min.y; }
    float PreferredWidth() const { return _preferred.x; }
    float PreferredHeight() const { return _preferred.y; }
    void SetMinWidth(float width) { SetLayoutValue(_min.x, width); }
    void SetMinHeight(float height) { SetLayoutValue(_min.y, height); }
    void SetPreferredHeight(float height) { SetLayoutValue(_preferred.y, height); }
    void SetFlexibleWidth(float share) { SetLayoutValue(_flexible.x, share); }
    void SetFlexibleHeight(float share) { SetLayoutValue(_flexible.y, share); }

    /// The parent's group then neither places the rectangle nor keeps room for it.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutValue(_ignoreLayout, ignore); }

    Extent Override(Extent extent, Axis axis) const;

private:
    Vector2 _min = {-1, -1};
    Vector2 _preferred = {-1, -1};
    Vector2 _flexible = {-1, -1};
    bool _ignoreLayout = false;
};

}
