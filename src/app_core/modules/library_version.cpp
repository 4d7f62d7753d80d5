/*
 * Loads the version text lazily and caches it in a function-local static for later calls.
 */
#include "app_core/modules/library_version.h"

#include "engine/assets/asset_files.h"
#include "foundation/logging/debug.h"
#include "runtime/strings.h"

namespace Tumbletile::Versioning::Version
{

std::string Get()
{
    constexpr std::string_view Path = "config/mainlib-version.txt";
    static std::optional<std::string> text;
    // A missing file is tried again on the next call.
    if (!text && AssetFiles::Exists(Path))
        text = Strings::Trim(AssetFiles::ReadText(Path));
    if (!text)
        Debug::Log("Can't Read Mainlib Version File");
    return text.value_or("");
}

}
