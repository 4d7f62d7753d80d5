/*
 * Starts the ads module by looking up the services it works with and handing them over in one
 * call.
 */
#include "app/wiring/advertising.h"

#include "ads/ads.h"
#include "analytics/custom_events/custom_event_lib.h"
#include "analytics/providers/facebook_manager.h"
#include "app_core/backend/remote_config.h"
#include "app_core/data/inventory.h"
#include "app_core/declination/app_declination.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/main_lib_config.h"
#include "app_core/modules/service_locator.h"
#include "engine/host/application.h"
#include "foundation/mediator/mediator_locator.h"
#include "platform/att/att_manager.h"
#include "store/vip/vip_interface.h"

namespace Tumbletile
{

void StartAds()
{
    const auto app = AppDeclinationManager::Current();
    // The vip entry is null when the running edition has VIP turned off. CustomEventLib is
    // dereferenced, so its instance must exist by now; the module table lists it as entry 16 and
    // Ads as 17. The mediator is resolved, or registered here if there is none yet.
    Ads::Instance()->Initialize({
        .appDeclination = app,
        .remoteConfig = RemoteConfig::Instance(),
        .vip = app->vipData.vipEnabled ? MainLib::ServiceLocator<IVip>::Instance() : nullptr,
        .inventory = MainLib::Inventory::Instance(),
        .customEvents = *CustomEventLib::Instance(),
        .attManager = AttManager::Instance(),
        .mainLibConfig = MainLibConfig::Instance(),
        .mediator = MediatorLocator::ResolveOrRegister<ICoreEvent>(),
        .facebookManager = FacebookManager::Instance(),
        .applicationVersion = Application::Version(),
    });
}

}
