/*
 * Describes the eighteen modules of the service library, from the watchdog to the AI logger. The
 * initializer made for the splash scene is given AddServiceModules as its table. Each entry has a
 * name and a start action; thirteen of these actions come from other wiring sources, the rest are
 * short functions or lambdas here.
 */
#include "app/wiring/service_library.h"

#include "analytics/api/analytics.h"
#include "analytics/custom_events/custom_event_lib.h"
#include "analytics/custom_events/default_frameworks.h"
#include "analytics/migration/inventory_legacy_storage.h"
#include "app/wiring/advertising.h"
#include "app/wiring/analytics.h"
#include "app/wiring/platform_services.h"
#include "app/wiring/promotion.h"
#include "app/wiring/store.h"
#include "app_core/backend/remote_config.h"
#include "app_core/data/data_cloud.h"
#include "app_core/data/inventory.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/main_lib_initializer.h"
#include "app_core/watchdog/anr_watch_cat_controller.h"
#include "debug/ai_logger/ai_logger.h"
#include "platform/cross_promotion/cross_promo.h"
#include "platform/native_logger/native_logger_factory.h"
#include "platform/rating/app_rating_module.h"

namespace Tumbletile
{

namespace
{

// Needs nothing but the remote configuration, so it can stand first in the table.
void StartAnrWatchCat()
{
    AnrWatchCatController::Instance().Initialize(RemoteConfig::Instance());
}

// Creates the inventory within the start action, not in a separate createInstance step. Entries
// that use Inventory::Instance(), such as AppRating (11) and Ads (17), must therefore stay behind
// Inventory (10).
void StartInventory()
{
    const auto inventory = MainLib::Inventory::CreateInstance();
    // The data cloud is dereferenced and must already exist: its own entry (9), which creates it,
    // stands just ahead of this one (10).
    inventory->Initialize(*DataCloud::Instance(), RemoteConfig::Instance());
    // Comes after Initialize, so that the migration works on an inventory that is set up. The
    // helper is a temporary around that same inventory and is gone at the end of the statement.
    InventoryLegacyStorage{*inventory}.MigrateRemoveAds(AppDeclinationManager::Current()->ads.removeAdsProductId);
}

}

// Order matters between entries that share instances: DataCloud (9) before Inventory (10),
// DefaultFrameworks (6) before CustomEventLib (16), CustomEventLib before Ads (17). The status
// lambdas look up their instance at each call, because it may not exist while the table is being
// filled. Four entries also have a createInstance, for modules whose instance is made apart from
// its start; CustomEventLib, for one, is dereferenced by its own start action.
void AddServiceModules(MainLibInitializer& library)
{
    // 1. The watchdog
    library.AddModule({.name = "ANRWatchCat", .initialize = StartAnrWatchCat});

    // 2. In-app updates
    library.AddModule({.name = "InAppUpdates", .initialize = StartInAppUpdates});

    // 3. Native sharing
    library.AddModule({.name = "NativeSharing", .initialize = StartNativeSharing});

    // 4. The native logger
    library.AddModule({
        .name = "Native logger",
        .initialize = [] { NativeLogger::SetInstance(NativeLoggerFactory::CreateImplementation()); },
    });

    // 5. The native market
    library.AddModule({.name = "NativeMarket", .initialize = StartNativeMarket, .statusProvider = NativeMarketStatus});

    // 6. The default frameworks
    library.AddModule({
        .name = "DefaultFrameworks",
        .initialize = StartDefaultFrameworks,
        .statusProvider = [] { return DefaultFrameworks::Instance().Get(); },
    });

    // 7. Analytics
    library.AddModule(
        {.name = "Analytics", .initialize = StartAnalytics, .statusProvider = Analytics::ModuleSatatusProvider});

    // 8. Local notifications
    library.AddModule({.name = "LocalNotifications", .initialize = StartLocalNotifications});

    // 9. The data cloud
    library.AddModule({
        .name = "DataCloud",
        .initialize = [] { DataCloud::CreateInstance()->Initialize(); },
        .statusProvider = [] { return DataCloud::Instance().Get(); },
        .moduleMessageProvider = [] { return DataCloud::NativeCloudEnabled() ? "" : "NativeCloud Disabled"; },
    });

    // 10. The service inventory
    library.AddModule({
        .name = "Inventory",
        .initialize = StartInventory,
        .statusProvider = [] { return MainLib::Inventory::Instance().Get(); },
    });

    // 11. App rating
    library.AddModule({
        .name = "AppRating",
        .createInstance = CreateAppRating,
        .initialize = StartAppRating,
        .statusProvider = [] { return AppRatingModule::Instance().Get(); },
    });

    // 12. The store (asynchronous)
    library.AddModule({.name = "Store", .initialize = StartStore, .asynchronous = true});

    // 13. The VIP status (asynchronous)
    library.AddModule({.name = "VIP Status", .initialize = StartVip, .asynchronous = true});

    // 14. Sharing (asynchronous)
    library.AddModule({.name = "Sharing", .initialize = StartSharing, .asynchronous = true});

    // 15. Cross-promotion (asynchronous)
    library.AddModule({
        .name = "CrossPromo",
        .createInstance = CrossPromo::CreateInstance,
        .initialize = StartCrossPromo,
        .statusProvider = [] { return CrossPromo::Instance().Get(); },
        .asynchronous = true,
    });

    // 16. Custom events
    library.AddModule({
        .name = "CustomEventLib",
        .createInstance = CustomEventLib::CreateInstance,
        .initialize = StartCustomEventLib,
        .statusProvider = [] { return CustomEventLib::Instance().Get(); },
    });

    // 17. Ads (asynchronous)
    library.AddModule({.name = "Ads", .initialize = StartAds, .asynchronous = true});

    // 18. The AI logger
    library.AddModule({
        .name = "AiLogger",
        .createInstance = AiLogger::CreateInstance,
        .initialize = [] { AiLogger::Instance()->Initialize(); },
    });
}

}
