#pragma once

#include "engine/ui/layout.h"

namespace Tumbletile::Ui
{

/// Keeps its rectangle at the size of its content, even where it is stretched or has a size of its own.
class ContentFitter final : public LayoutPart
{
public:
    explicit ContentFitter(bool width = true, bool height = true) : _width(width), _height(height) {}

    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    void SetFits(Axis axis, bool fits) { SetLayoutValue(axis == Axis::Horizontal ? _width : _height, fits); }

private:
    bool _width;
    bool _height;
};

enum class AspectMode
{
    HeightFromWidth,
    /// As large as fits into the parent.
    FitParent,
    /// As small as covers the parent, like a background.
    CoverParent,
};

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter final : public LayoutPart
{
public:
    AspectFitter(AspectMode mode, float ratio) : _mode(mode), _ratio(ratio) {}

    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { SetLayoutValue(_ratio, ratio); }

    std::optional<Extent> MeasureContent(Axis axis) const override;
    void FitSelf(Axis axis) override;

private:
    AspectMode _mode;
    float _ratio;
};

}
