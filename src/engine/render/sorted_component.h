#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

/// A component with a place in the painting order: by sorting layer, then by order, then from far to near.
class SortedComponent : public Component
{
public:
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer);

    void SetSortingLayerName(std::string_view name) { SetSortingLayer(SortingLayerNamed(name)); }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    virtual SortKey GetSortKey() const;

    /// Its place among the members of its sorting group in the last frame painted, or -1. Frames mostly paint the
    /// same things in the same order, so this spares sorting them anew.
    int PaintingRank() const { return _paintingRank; }
    void SetPaintingRank(int rank) const { _paintingRank = rank; }

protected:
    void CopySortingTo(SortedComponent& copy) const;

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    mutable int _paintingRank = -1;
};

}
