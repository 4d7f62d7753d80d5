#include "app/wiring/platform_services.h"

#include "app_core/declination/app_declination_manager.h"
#include "platform/notifications/local_notifications.h"
#include "platform/updates/in_app_update_controller.h"

namespace Tumbletile
{

void StartInAppUpdates()
{
    InAppUpdates::InAppUpdateController::CreateInstance()->Initialize(RemoteConfig::Instance());
}

void StartLocalNotifications()
{
    const auto config = AppDeclinationManager::Current();
    LocalNotifications::Instance()->Initialize(config->isGameHandlingNotificationsManually,
                                               config->notificationTitle.localizationId,
                                               config->notificationDefinitions);
}

}
