#include "metagame/notifications/dez_notifications_manager.h"

#include "engine/scene/waits.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/clock/app_time.h"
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
    // The notice rings by the device's clock, and the lives refill by the game's: a clock set on or back moves the
    // reading at which they are full, and so does a clock set by less than a leap, until the game goes to the
    // background.
    AppTime::Get()->OnLeaped.Add(this, &DezNotificationsManager::FollowTheClock);
    LocalNotifications::Instance()->OnLeavingForeground.Add(this, &DezNotificationsManager::FollowTheClock);
    OnLivesChanged(DataManager::Get()->LivesCount());
}

void DezNotificationsManager::OnDestroy()
{
    AppTime::Get()->OnLeaped.RemoveAll(this);
    if (const auto notifications = LocalNotifications::UnsafeInstance())
        notifications->OnLeavingForeground.RemoveAll(this);
}

void DezNotificationsManager::FollowTheClock()
{
    OnLivesChanged(DataManager::Get()->LivesCount());
}

void DezNotificationsManager::OnLivesChanged(int currentAmount)
{
    if (!GameFeatures::LivesEnabled())
        return;
    const bool isFull = currentAmount >= ConstantsDEZ::MAX_LIVES;
    if (!isFull && !DataManager::Get()->LivesTimer()->IsRunning())
        return;

    // Only the latest change counts, so waits for the module do not pile up. A ready module is given it at once,
    // since the game may be leaving the foreground.
    _pending.Stop();
    if (ModuleIsReady())
        Schedule();
    else
        _pending = StartRoutine(ScheduleWhenReady());
}

Task<> DezNotificationsManager::ScheduleWhenReady()
{
    co_await WaitUntil(ModuleIsReady);
    Schedule();
}

void DezNotificationsManager::Schedule()
{
    LocalNotifications& notifications = *LocalNotifications::Instance();
    notifications.ClearCustomScheduledNotifications();
    const int lives = DataManager::Get()->LivesCount();
    const auto timer = DataManager::Get()->LivesTimer();
    if (lives >= ConstantsDEZ::MAX_LIVES || !timer->IsRunning())
        return;

    // Worked out as it is handed over, from the clock as it reads then: the module adds the delay to the device's
    // clock.
    const int livesAfterTheNext = ConstantsDEZ::MAX_LIVES - 1 - lives;
    const TimeSpan period = TimeSpan::FromMinutes(ValueAssets::LivesRegenerationMinutes().intValue);
    const TimeSpan untilFull = std::max(timer->CurrentTimeRemaining() + period * livesAfterTheNext, TimeSpan::Zero());
    notifications.ScheduleNotification(RefilledLivesNotificationId,
                                       LocalizationController::Get(RefilledLivesNotificationKey), untilFull);
}

}
