#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Tumbletile
{

/// Holds the texts for a monthly series of notifications, and waits until one could be scheduled. The game has no
/// rule for when such a series fires, so it schedules none.
class MahjongNotificationsManager final : public Component
{
public:
    static constexpr int NumberOfMonthsToSchedule = 4;

    std::vector<std::string> journeyFirstDayOfMonthNotifications;
    std::vector<std::string> journeyMidMonthNotifications;
    std::vector<std::string> journeyEndOfMonthNotifications;

    static std::string GetTextForNotification(const std::vector<std::string>& texts);

    void OnCreate() override;
    void OnStart() override;

private:
    Task<> ScheduleWhenReady();

    bool _gameDataIsLoaded = false;
};

}
