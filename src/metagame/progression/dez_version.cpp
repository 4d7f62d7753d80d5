/*
 * Reads the version text from an asset at start-up and keeps it for later callers.
 */
#include "metagame/progression/dez_version.h"

#include "engine/assets/asset_files.h"
#include "foundation/logging/debug.h"
#include "runtime/strings.h"

namespace Tumbletile::DezVersion
{

namespace
{

std::string& Version()
{
    static std::string version;
    return version;
}

}

void Initialize()
{
    const std::string file = Format("config/{0}.txt", ResourcesPathVersion);
    if (AssetFiles::Exists(file))
        Version() = Strings::Trim(AssetFiles::ReadText(file));
    // A missing file and a blank one both end here, and start-up goes on.
    if (Version().empty())
        Debug::Log("Can't Read DEZ Version File");
}

const std::string& SemanticVersion()
{
    return Version();
}

}
