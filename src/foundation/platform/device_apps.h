#pragma once

#include <string_view>

namespace Tumbletile
{

/// The other apps on the device, by package id.
class DeviceApps
{
public:
    static bool IsInstalled(std::string_view bundleId);

    /// An empty id opens nothing.
    static void OpenInNativeStore(std::string_view bundleId);

    /// False when the app could not be launched.
    static bool Run(std::string_view bundleId);

    /// The QA companion app, whose presence switches the test-device mode on.
    static std::string_view TestAppId();
};

}
