#pragma once

#include "engine/ui/layout.h"

#include <vector>

namespace Tumbletile::Ui
{

/// Places the active children of its rectangle. Disabled, it leaves them where they are.
class LayoutGroup : public LayoutPart
{
public:
    virtual void ArrangeChildren(Axis axis) = 0;

    /// Whether an enabled group on the parent places this rectangle.
    static bool Places(const RectTransform& rect);

    void OnChildrenChanged() override { MarkLayoutDirty(); }

protected:
    std::vector<RectTransform*> Items() const;

    /// How far from the left or top something starts that leaves `spare` room.
    static float AlignedOffset(Vector2 align, Axis axis, float spare);
};

struct LineOptions
{
    float spacing = 0;
    Insets padding = {};
    /// Where the children sit when they leave room.
    Vector2 align = Anchor::Center;
    /// Every child gets an equal share of the spare room, and is centred in it if it has a size of its own.
    bool expand = false;
    bool reverse = false;

    friend bool operator==(const LineOptions&, const LineOptions&) = default;
};

/// A row or a column. A child keeps the size it was given. Without one it is as long as its content, and as thick as
/// the line.
class LineLayout : public LayoutGroup
{
public:
    LineLayout(Axis direction, LineOptions options) : _direction(direction), _options(options) {}

    const LineOptions& Options() const { return _options; }
    void SetOptions(const LineOptions& options) { SetLayoutValue(_options, options); }
    float Spacing() const { return _options.spacing; }
    void SetSpacing(float spacing) { SetLayoutValue(_options.spacing, spacing); }
    Insets Padding() const { return _options.padding; }
    void SetPadding(Insets padding) { SetLayoutValue(_options.padding, padding); }
    void SetAlignment(Vector2 align) { SetLayoutValue(_options.align, align); }

    std::optional<Extent> MeasureContent(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

private:
    float Gaps(std::size_t itemCount) const;
    void ArrangeAlong(Axis axis, float room);
    void ArrangeAcross(Axis axis, float room);

    Axis _direction;
    LineOptions _options;
};

/// Lines its children up from left to right.
class RowLayout final : public LineLayout
{
public:
    explicit RowLayout(LineOptions options = {}) : LineLayout(Axis::Horizontal, options) {}
};

/// Lines its children up from top to bottom.
class ColumnLayout final : public LineLayout
{
public:
    explicit ColumnLayout(LineOptions options = {}) : LineLayout(Axis::Vertical, options) {}
};

struct GridOptions
{
    Vector2 cell = {100, 100};
    Vector2 spacing = {};
    /// Zero means as many as fit.
    int columns = 0;
    Insets padding = {};
    /// A last row that is not full is aligned by itself.
    Vector2 align = Anchor::Center;

    friend bool operator==(const GridOptions&, const GridOptions&) = default;
};

/// Puts its children into equal cells, row by row.
class GridLayout final : public LayoutGroup
{
public:
    explicit GridLayout(GridOptions options = {}) : _options(options) {}

    const GridOptions& Options() const { return _options; }
    void SetOptions(const GridOptions& options) { SetLayoutValue(_options, options); }

    std::optional<Extent> MeasureContent(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

private:
    int Columns() const;
    int Rows(int itemCount) const;
    float Span(int cells, Axis axis) const;

    GridOptions _options;
};

}
