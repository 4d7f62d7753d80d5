#pragma once

#include "engine/assets/data_asset.h"
#include "foundation/singletons/instance_slot.h"

namespace Tumbletile
{

/// Base of a data asset of which one serves the whole game: the first that `Assets` is given at start-up.
template <class T>
class PreloadedAssetSingletonDataAsset : public DataAsset
{
public:
    /// Empty until one has been loaded.
    static Ref<T> Instance() { return InstanceSlot<T>(); }

    void OnEnable() override
    {
        if (!InstanceSlot<T>())
            InstanceSlot<T>() = static_cast<T*>(this);
    }
};

}
