#pragma once

#include "engine/assets/data_asset.h"

namespace Tumbletile
{

/// Base of a data asset of which one serves the whole game: the first that `Assets` is given at start-up.
template <class T>
class PreloadedAssetSingletonDataAsset : public DataAsset
{
public:
    /// Empty until one has been loaded.
    static Ref<T> Instance() { return Slot(); }

    void OnEnable() override
    {
        if (!Slot())
            Slot() = static_cast<T*>(this);
    }

private:
    static Ref<T>& Slot()
    {
        static Ref<T> instance;
        return instance;
    }
};

}
