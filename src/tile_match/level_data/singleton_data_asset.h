#pragma once

#include "engine/assets/json_asset.h"

namespace Tumbletile
{

namespace DataAssets
{

/// Base of a data asset that exists once. `T::File` names its JSON, which is read when the asset is first asked for,
/// or taken from the worker that `ReadAhead` started. A `T` that has `CheckAfterReading()` is checked then, on the
/// main thread, for what the reading may not look up; what it throws names the file.
template <class T>
class SingletonDataAsset : public DataAsset
{
public:
    /// Main thread only.
    static Ref<T> Get()
    {
        static Ref<T> instance;
        if (!instance)
            instance = Assets::Find<T>();
        if (!instance)
        {
            std::shared_ptr<T> read = Assets::Read<T>(T::File);
            if constexpr (requires { read->CheckAfterReading(); })
                Assets::Checking(T::File, [&] { read->CheckAfterReading(); });
            instance = Assets::Add(std::string(T::File), std::move(read));
        }
        return instance;
    }

    /// Starts reading the file on a worker, for a `Get` soon after.
    static void ReadAhead() { Assets::ReadAhead<T>(T::File); }
};

}

}
