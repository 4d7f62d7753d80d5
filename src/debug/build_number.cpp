/*
 * Gives the build's number from a bundled text file and an identifier hashed from the version and
 * the running program's size and modification time.
 */
#include "debug/build_number.h"

#include "engine/assets/asset_files.h"
#include "engine/host/application.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/string_extensions.h"
#include "runtime/format.h"
#include "runtime/parse.h"

#include <sys/stat.h>

namespace Tumbletile::BuildNumber
{
namespace
{

constexpr std::string_view FileName = "config/build_number.txt";

int ReadBuildNumber()
{
    try
    {
        return Parse<int>(AssetFiles::ReadText(FileName));
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
        return 0;
    }
}

}

int GetBuildNumber()
{
    // A static local is set once, even when threads race for it. The editor gets 0 without reading
    // the file.
    static const int cachedBuildNumber = Application::IsEditor() ? 0 : ReadBuildNumber();
    return cachedBuildNumber;
}

std::string GetBuildGuid()
{
    constexpr std::size_t Digits = 32;
    // Zeroed first, so a failed stat still hashes defined values.
    struct stat program = {};
    stat("/proc/self/exe", &program);
    const std::string facts = Format("{0} {1} {2}", Application::Version(), program.st_size, program.st_mtime);
    return GenerateSHA256Hash(facts).substr(0, Digits);
}

}
