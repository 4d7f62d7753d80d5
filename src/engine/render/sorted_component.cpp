/*
 * Sets a component's layer and order through `ChangeVisible`, and joins them with its owner's z
 * into its sort key.
 */
#include "engine/render/sorted_component.h"

#include "engine/render/visible_change.h"

namespace Tumbletile
{

void SortedComponent::SetSortingLayer(SortingLayer layer)
{
    ChangeVisible(_sortingLayer, layer);
}

void SortedComponent::SetSortingOrder(int order)
{
    ChangeVisible(_sortingOrder, order);
}

SortKey SortedComponent::GetSortKey() const
{
    // A z of -5 gives 5, which is painted after the 2 of a z of -2.
    return {_sortingLayer, _sortingOrder, -Owner()->Position().z};
}

void SortedComponent::CopySortingTo(SortedComponent& copy) const
{
    copy.SetSortingLayer(_sortingLayer);
    copy.SetSortingOrder(_sortingOrder);
    copy.SetEnabled(Enabled());
}

}
