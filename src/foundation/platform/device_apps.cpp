#include "foundation/platform/device_apps.h"

#include "device/package_manager.h"

namespace Tumbletile
{

bool DeviceApps::IsInstalled(std::string_view bundleId)
{
    return Device::PackageManager::Get().IsPackageInstalled(bundleId);
}

void DeviceApps::OpenInNativeStore(std::string_view bundleId)
{
    if (!bundleId.empty())
        Device::PackageManager::Get().LaunchStoreForApp(bundleId);
}

bool DeviceApps::Run(std::string_view bundleId)
{
    return !bundleId.empty() && Device::PackageManager::Get().LaunchApp(bundleId);
}

std::string_view DeviceApps::TestAppId()
{
    return Device::PackageManager::TestAppId;
}

}
