#pragma once

#include <string_view>

namespace Tumbletile
{

/// The other apps on the device, by package id.
class DeviceApps
{
public:
    static bool IsInstalled(std::string_view bundleId);
    /// The QA companion app, whose presence switches the test-device mode on.
    static std::string_view TestAppId();
};

}
