/*
 * Turns the steps of a PlaytimeMeter into stored play time on each update, while start and quit
 * count the launch and save the record.
 */
#pragma once

#include "analytics/trackers/playtime_meter.h"

namespace Tumbletile::AnalyticsSystem
{

class Manager;

/// Counts launches and play time, and reports their milestones.
class PlaytimeTracker : public Component
{
public:
    explicit PlaytimeTracker(Ref<Manager> manager) : _manager(manager) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;

private:
    void SendLaunch();
    void SetPlayedSeconds(std::int64_t seconds);

    Ref<Manager> _manager;
    PlaytimeMeter _meter;
};

}
