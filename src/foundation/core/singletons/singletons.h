#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "foundation/core/singletons/main_thread_dispatcher.h"
#include "runtime/type_name.h"

#include <algorithm>

namespace Tumbletile::Tarvella::Core
{

/// The object "Singletons", which survives scene loads.
Ref<SceneObject> SingletonHostObject();

namespace SingletonLog
{
void WarnOfDestroyed(const std::type_info& type);
void ReportSecond(const std::type_info& type);
}

/// Base of a component `T` of which there is one: the first that is found or created, or else a new one on the host.
/// Once that one has been destroyed there is none for good.
template <class T>
class SingletonBehaviour : public Component
{
public:
    /// Any thread may ask.
    static Ref<T> Instance()
    {
        Ref<T> instance;
        MainThreadDispatcher::InvokeAndWait([&] { instance = FindOrCreate(); });
        return instance;
    }

    void OnCreate() override { Register(static_cast<T*>(this)); }

    void OnDestroy() override
    {
        if (State().instance.Get() == this)
            State().wasDestroyed = true;
    }

private:
    struct Shared
    {
        Ref<T> instance;
        bool wasDestroyed = false;
    };

    static Shared& State()
    {
        static Shared state;
        return state;
    }

    static Ref<T> FindOrCreate()
    {
        if (State().wasDestroyed)
        {
            SingletonLog::WarnOfDestroyed(typeid(T));
            return {};
        }
        if (!State().instance)
            std::ranges::for_each(World::FindAll<T>(Inactive::Include), Register);
        if (!State().instance)
            Register(SingletonHostObject()->Add<T>());
        return State().instance;
    }

    static void Register(const Ref<T>& candidate)
    {
        if (!State().instance)
        {
            State().instance = candidate;
            candidate->Owner()->MakePersistent();
        }
        else if (candidate != State().instance)
        {
            SingletonLog::ReportSecond(typeid(T));
            candidate->DestroyComponent();
        }
    }
};

/// Base of a data asset `T` of which the first that is loaded counts. It is never made on demand.
template <class T>
class SingletonDataAsset : public DataAsset
{
public:
    /// Any thread may ask. Empty while none is loaded.
    static Ref<T> Instance()
    {
        Ref<T> instance;
        MainThreadDispatcher::InvokeAndWait([&] { instance = Assets::Find<T>(); });
        return instance;
    }

    void OnEnable() override
    {
        if (Instance().Get() != this)
            SingletonLog::ReportSecond(typeid(T));
    }
};

/// Base of a data asset `T` that is looked up on first use: the one named after the type, or else any.
template <class T>
class ResourceDataAssetSingleton : public DataAsset
{
public:
    static Ref<T> Instance();

    /// Called once, when this asset becomes the instance.
    virtual void OnLoaded() {}
};

template <class T>
Ref<T> ResourceDataAssetSingleton<T>::Instance()
{
    static Ref<T> instance;
    if (instance)
        return instance;
    const auto named = Assets::Find<T>(TypeName<T>());
    instance = named ? named : Assets::Find<T>();
    if (instance)
        instance->OnLoaded();
    return instance;
}

}
