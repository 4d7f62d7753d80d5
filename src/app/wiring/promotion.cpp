/*
 * Starts native sharing, sharing and cross-promotion, the last of which is built anew after a
 * remote configuration is fetched.
 */
#include "app/wiring/promotion.h"

#include "app_core/backend/remote_config.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/main_lib_config.h"
#include "platform/cross_promotion/cross_promo.h"
#include "platform/sharing/native/native_sharing.h"
#include "platform/sharing/share_manager.h"

namespace Tumbletile
{

namespace
{

void BuildCrossPromo()
{
    CrossPromo::Builder()
        .SetResourceProvider(std::make_shared<LocalAssetResourceProvider>(*MainLibConfig::Instance()))
        .SetSortingProvider(std::make_shared<RemoteConfigSortingProvider>(RemoteConfig::Instance()))
        .Initialize();
}

}

void StartNativeSharing()
{
    NativeSharing::SetInstance(NativeSharingFactory::CreateImplementation());
}

void StartSharing()
{
    // In an edition without sharing, this start leaves ShareManager uninitialized.
    if (AppDeclinationManager::Current()->sharingEnabled)
        ShareManager::Instance().Initialize(RemoteConfig::Instance());
}

void StartCrossPromo()
{
    BuildCrossPromo();
    // The build above works with the configuration at hand; a fetch runs it again, since the
    // sorting provider is made from the remote configuration.
    RemoteConfig::Instance().OnConfigFetched.Add(CrossPromo::Instance(), BuildCrossPromo);
}

}
