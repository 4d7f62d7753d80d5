#pragma once

#include "engine/render/instance_list.h"
#include "engine/render/sorted_component.h"

namespace Tumbletile
{

/// Paints the renderers on and below its object together, at its own place in the order. Groups nest.
class SortingGroup : public SortedComponent
{
public:
    void CopyLookTo(SceneObject& copy) const override;

private:
    InstanceList<SortingGroup> _instance{this};
};

}
