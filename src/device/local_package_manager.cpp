/*
 * Answers questions about installed apps from the settings, and journals store pages and launches
 * instead of performing them.
 */
#include "device/journal.h"
#include "device/package_manager.h"
#include "device/settings.h"

#include <algorithm>

namespace Tumbletile::Device
{

namespace
{

class LocalPackageManager : public PackageManager
{
public:
    bool IsPackageInstalled(std::string_view bundleId) const override
    {
        // Checked before anything else, so this setting makes `LaunchApp` throw as well.
        if (Settings::IsOn("package_manager_fails"))
            throw InvalidOperationException("The package manager does not answer.");
        // On a test device the test app counts as installed, even when the list leaves it out.
        if (bundleId == TestAppId && Settings::IsOn("test_device"))
            return true;
        return std::ranges::count(Settings::Get<std::vector<std::string>>("installed_apps", {}), bundleId) > 0;
    }

    void LaunchStoreForApp(std::string_view bundleId) override { Journal::Write("store_pages", std::string(bundleId)); }

    bool LaunchApp(std::string_view bundleId) override
    {
        // Only the launch of an installed app reaches the journal.
        if (!IsPackageInstalled(bundleId))
            return false;
        Journal::Write("launched_apps", std::string(bundleId));
        return true;
    }
};

}

std::unique_ptr<PackageManager> PackageManager::MakeLocal()
{
    return std::make_unique<LocalPackageManager>();
}

}
