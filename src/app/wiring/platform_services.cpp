/*
 * Starts in-app updates, app rating and local notifications, the last two with settings of the
 * running edition.
 */
#include "app/wiring/platform_services.h"

#include "app_core/data/inventory.h"
#include "app_core/declination/app_declination_manager.h"
#include "platform/notifications/local_notifications.h"
#include "platform/rating/app_rating_module.h"
#include "platform/updates/in_app_update_controller.h"

namespace Tumbletile
{

void StartInAppUpdates()
{
    InAppUpdates::InAppUpdateController::CreateInstance()->Initialize(RemoteConfig::Instance());
}

Ref<Tracked> CreateAppRating()
{
    const auto module = AppRatingModule::CreateInstance();
    // Makes the module known under AppRating as soon as it is created, before StartAppRating
    // initializes it.
    AppRating::SetInstance(module.Get());
    return module;
}

void StartAppRating()
{
    const auto config = AppDeclinationManager::Current();
    // The inventory is dereferenced, so its module has to come first; the table lists it one entry
    // earlier. The popup builder was put into the configuration by LoadServiceLibraryAssets,
    // before the first scene.
    AppRatingModule::Instance()->Initialize(config->isGameHandlingAppRatingManually, *MainLib::Inventory::Instance(),
                                            RemoteConfig::Instance(), config->appRatingPopup);
}

void StartLocalNotifications()
{
    const auto config = AppDeclinationManager::Current();
    LocalNotifications::Instance()->Initialize(config->isGameHandlingNotificationsManually,
                                               config->notificationTitle.localizationId,
                                               config->notificationDefinitions);
}

}
