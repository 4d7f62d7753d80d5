#include "device/system_info.h"

#include "engine/storage/prefs.h"
#include "runtime/guid.h"

namespace Tumbletile::Device::SystemInfo
{

std::string DeviceUniqueIdentifier()
{
    constexpr std::string_view RecordName = "device_id";
    if (auto stored = Prefs::GetRecord(RecordName))
        return *stored;
    const std::string identifier = Guid::NewGuid().ToString("N");
    Prefs::SetRecord(RecordName, identifier);
    return identifier;
}

}
