/*
 * Writes each value under its own fixed key in the crash reporter; a later call with the same key
 * passes the newer value on.
 */
#include "analytics/api/firebase_custom_keys.h"

#include "device/backend/crash_reporter.h"

namespace Tumbletile::FirebaseCustomKeys
{

void SetGlobalLevelIndexValue(std::string_view value)
{
    Device::CrashReporter::Get().SetCustomKey("global_level_index", value);
}

void SetRefLevelIndexValue(std::string_view value)
{
    Device::CrashReporter::Get().SetCustomKey("ref_level_index", value);
}

void SetDezStateValue(std::string_view value)
{
    Device::CrashReporter::Get().SetCustomKey("DEZState", value);
}

}
