#pragma once

#include "engine/scene/scene_object.h"

namespace Tumbletile
{

/// A component that works on another one of its object, which it looks up on first use.
template <class T>
class ComponentReferenceBehaviour : public Component
{
public:
    const Ref<T>& ReferenceComponent() const
    {
        if (!_referenceComponent)
            _referenceComponent = Owner()->template Get<T>();
        return _referenceComponent;
    }

private:
    mutable Ref<T> _referenceComponent;
};

}
