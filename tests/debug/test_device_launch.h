#pragma once

#include "debug/pages/module_report.h"
#include "drive/game_driver.h"
#include "engine/storage/data_folder.h"

#include <string>

namespace Tumbletile
{

/// Launches the game on a test device, with more device settings if given (", \"key\": value"), and waits until
/// every module of the service library is up.
inline void LaunchOnTestDevice(GameDriver& game, const std::string& settings = "")
{
    DataFolder::Write("device.json", R"({"test_device": true)" + settings + "}");
    game.LaunchGame();
    game.Tap("AcceptTerms");
    game.RunUntil([] { return ModuleReport::GetMainLibStatusColor() == Color::Green(); });
}

}
