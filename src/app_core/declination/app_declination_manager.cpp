/*
 * Reads the per-app configurations from JSON assets and shares one object per platform. Current
 * chooses by the running platform and gives null on any other than iOS and Android, so callers
 * must check the result.
 */
#include "app_core/declination/app_declination_manager.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/json_asset.h"
#include "engine/host/application.h"

namespace Tumbletile
{

namespace
{

template <class T>
std::shared_ptr<T> Load(const std::string& name)
{
    // "AppDeclinations/iOS" becomes "config/AppDeclinations/iOS.json".
    const std::string path = "config/" + name + ".json";
    if (!AssetFiles::Exists(path))
        return nullptr;
    auto declination = std::make_shared<T>();
    Assets::LoadInto(path, *declination);
    return declination;
}

}

Ref<AppDeclination> AppDeclinationManager::Current()
{
    if (Application::Platform() == RuntimePlatform::IPhonePlayer)
        return IOS();
    return Application::Platform() == RuntimePlatform::Android ? Android() : nullptr;
}

Ref<AppDeclinationAndroid> AppDeclinationManager::Android()
{
    // Loaded once, on the first call. A missing file is remembered as well: the null stays until
    // the program ends.
    static const auto declination = Load<AppDeclinationAndroid>("AppDeclinations/Android");
    return declination;
}

Ref<AppDeclinationIOS> AppDeclinationManager::IOS()
{
    static const auto declination = Load<AppDeclinationIOS>("AppDeclinations/iOS");
    return declination;
}

}
