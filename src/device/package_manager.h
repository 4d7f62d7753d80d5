#pragma once

#include "device/service.h"

#include <string_view>

namespace Tumbletile::Device
{

/// The other apps on the device.
class PackageManager : public Service<PackageManager>
{
public:
    /// The QA companion app, whose presence makes a test device.
    static constexpr std::string_view TestAppId = "com.mainlib.android.qaprobe";

    static std::unique_ptr<PackageManager> MakeLocal();

    virtual bool IsPackageInstalled(std::string_view bundleId) const = 0;
    virtual void LaunchStoreForApp(std::string_view bundleId) = 0;
    virtual bool LaunchApp(std::string_view bundleId) = 0;
};

}
