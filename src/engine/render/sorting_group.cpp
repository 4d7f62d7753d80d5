/*
 * Gives a copied object its own group with the same sorting.
 */
#include "engine/render/sorting_group.h"

#include "engine/scene/scene_object.h"

namespace Tumbletile
{

void SortingGroup::CopyLookTo(SceneObject& copy) const
{
    CopySortingTo(*copy.Add<SortingGroup>());
}

}
