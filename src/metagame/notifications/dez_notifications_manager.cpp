#include "metagame/notifications/dez_notifications_manager.h"

#include "engine/scene/waits.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/config/game_features.h"
#include "metagame/config/value_assets.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/hub/data_manager.h"
#include "metagame/timers/base_timer_controller.h"
#include "platform/localization/localization_controller.h"
#include "platform/notifications/local_notifications.h"

namespace Tumbletile
{

namespace
{

bool ModuleIsReady()
{
    const auto notifications = LocalNotifications::UnsafeInstance();
    return notifications && notifications->Status() == ModuleStatus::Ready;
}

}

void DezNotificationsManager::OnStart()
{
    IntEvent& livesChanged = GameInventoryItem::WithKey(ConstantsDEZ::LIVES_KEY)->OnItemAmountChanged;
    Listen(Owner(), livesChanged, this, &DezNotificationsManager::OnLivesChanged);
    OnLivesChanged(DataManager::Get()->LivesCount());
}

void DezNotificationsManager::OnLivesChanged(int currentAmount)
{
    if (!GameFeatures::LivesEnabled())
        return;
    const auto timer = DataManager::Get()->LivesTimer();
    const bool isFull = currentAmount >= ConstantsDEZ::MAX_LIVES;
    if (!isFull && !timer->IsRunning())
        return;

    // Only the latest change counts, so waits for the module do not pile up.
    _pending.Stop();
    _pending = StartRoutine(isFull ? ClearCustomScheduledNotifications()
                                   : ScheduleRefilledLivesNotification(currentAmount, timer->TimeRemaining()));
}

Task<> DezNotificationsManager::ScheduleRefilledLivesNotification(int livesCount, TimeSpan livesTimerTimeRemaining)
{
    co_await ClearCustomScheduledNotifications();
    const int livesAfterTheNext = ConstantsDEZ::MAX_LIVES - 1 - livesCount;
    const TimeSpan period = TimeSpan::FromMinutes(ValueAssets::LivesRegenerationMinutes().intValue);
    LocalNotifications::Instance()->ScheduleNotification(RefilledLivesNotificationId,
                                                         LocalizationController::Get(RefilledLivesNotificationKey),
                                                         livesTimerTimeRemaining + period * livesAfterTheNext);
}

Task<> DezNotificationsManager::ClearCustomScheduledNotifications()
{
    co_await WaitUntil(ModuleIsReady);
    LocalNotifications::Instance()->ClearCustomScheduledNotifications();
}

}
