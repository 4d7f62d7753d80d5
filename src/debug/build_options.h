#pragma once

#include "runtime/enum_names.h"

#include <string_view>
#include <vector>

namespace Tumbletile
{

enum class BuildOption
{
    DebugMenu,
    WithoutAds,
    DoNotFetchRemoteConfig,
};
TUMBLETILE_ENUM_NAMES(BuildOption, DebugMenu, WithoutAds, DoNotFetchRemoteConfig);

/// What the program was built with. All switches are off in the game that ships.
namespace BuildOptions
{

/// Makes every device a test device.
constexpr bool DebugMenuEnabled = false;
constexpr bool WithoutAdsMode = false;
constexpr bool DoNotFetchRemoteConfig = false;

/// Where the debug pages send their mail.
constexpr std::string_view TesterAddress = "qa@example.com";

/// The switches that are on.
std::vector<BuildOption> GetBuildOptions();

}

}
