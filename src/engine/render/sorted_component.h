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

protected:
    void CopySortingTo(SortedComponent& copy) const;

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
};

}
