#include "foundation/platform/device_apps.h"

#include "device/package_manager.h"

namespace Tumbletile
{

bool DeviceApps::IsInstalled(std::string_view bundleId)
{
    return Device::PackageManager::Get().IsPackageInstalled(bundleId);
}

std::string_view DeviceApps::TestAppId()
{
    return Device::PackageManager::TestAppId;
}

}
