/*
 * Waits, in a routine begun at start, until the game data has loaded and the notifications module
 * reports that it is ready.
 */
#include "platform/notifications/mahjong_notifications_manager.h"

#include "engine/scene/waits.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "platform/notifications/local_notifications.h"
#include "runtime/random.h"

namespace Tumbletile
{

std::string MahjongNotificationsManager::GetTextForNotification(const std::vector<std::string>& texts)
{
    return Random::Pick(texts);
}

void MahjongNotificationsManager::OnCreate()
{
    DuriRadiDurozavEventsManager::Get()->OnUserProgressionLoaded.Add(this, [this] { _gameDataIsLoaded = true; });
}

void MahjongNotificationsManager::OnStart()
{
    StartRoutine(ScheduleWhenReady());
}

Task<> MahjongNotificationsManager::ScheduleWhenReady()
{
    co_await WaitUntil([this] {
        // `_gameDataIsLoaded` stays true once set, so the load event may come before or after the
        // module is ready.
        const auto module = LocalNotifications::UnsafeInstance();
        return _gameDataIsLoaded && module && module->Status() == ModuleStatus::Ready;
    });
    co_await Delay(0.1);
}

}
