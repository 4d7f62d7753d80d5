#pragma once

#include "engine/assets/json_asset.h"

namespace Tumbletile
{

namespace DataAssets
{

/// Base of a data asset that exists once. `T::File` names its JSON, which is read when the asset is first asked for.
template <class T>
class SingletonDataAsset : public DataAsset
{
public:
    static Ref<T> Get()
    {
        static Ref<T> instance;
        if (!instance)
            instance = Assets::Find<T>();
        if (!instance)
            instance = Assets::CreateFromJson<T>(std::string(T::File), T::File);
        return instance;
    }
};

}

}
