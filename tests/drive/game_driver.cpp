/*
 * Opens the data on first need, with `_options` as they stand then, so that the device can be set
 * up before `LaunchGame` starts the game; a second `LaunchGame` does nothing.
 */
#include "drive/game_driver.h"

#include "app/game_startup.h"
#include "device/settings.h"
#include "runtime/clock.h"

namespace Tumbletile
{

void GameDriver::OpenData()
{
    if (!IsOpen())
        Open(_options);
}

void GameDriver::LaunchGame()
{
    if (HasStarted())
        return;
    OpenData();
    if (_options.watch > 0)
        Watch(_options.watch);
    Start(GameStartup());
    RunFrames();
}

void GameDriver::SetDevice(const std::string& key, const std::string& value)
{
    OpenData();
    Device::Settings::SetFromText(key, value);
}

void GameDriver::SetZone(const std::string& zone)
{
    OpenData();
    Clock::SetTimeZone(zone);
    _options.zone = zone;
}

}
