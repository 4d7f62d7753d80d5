/*
 * Turns the compile-time switches into a list, in the order of the enum. With all of them off, it
 * is empty.
 */
#include "debug/build_options.h"

namespace Tumbletile::BuildOptions
{

std::vector<BuildOption> GetBuildOptions()
{
    std::vector<BuildOption> options;
    if (DebugMenuEnabled)
        options.push_back(BuildOption::DebugMenu);
    if (WithoutAdsMode)
        options.push_back(BuildOption::WithoutAds);
    if (DoNotFetchRemoteConfig)
        options.push_back(BuildOption::DoNotFetchRemoteConfig);
    return options;
}

}
