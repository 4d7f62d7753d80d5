/*
 * Answers questions about the phone from the settings and the window, and journals the links it is
 * asked to open. Sizes in dp are derived together: the kind of device gives the width, and the
 * height follows from the window's aspect. Preferences are read from the settings, while removals
 * go to a separate stored set that hides a setting without changing it.
 */
#include "device/country.h"
#include "device/journal.h"
#include "device/native/native_utility.h"
#include "device/settings.h"
#include "device/status_bar/system_window.h"
#include "device/stored_record.h"
#include "engine/host/application.h"
#include "engine/render/screen.h"

#include <algorithm>
#include <set>

namespace Tumbletile::Device
{

namespace
{

constexpr float PhoneWidthInDp = 432;
constexpr float TabletWidthInDp = 768;
constexpr float PhoneHeightInDp = 768;

/// A window wider than a phone gains width and keeps its height, as the canvases do; else the ads would outgrow them.
float PhoneWidth()
{
    // The two widths meet at an aspect of 0.5625. At 0.5 the product is 384, so 432 wins and the
    // height becomes 864; at 1 the width is 768, and so is the height.
    return std::max(PhoneWidthInDp, PhoneHeightInDp * Screen::Aspect());
}

class LocalNativeUtility final : public NativeUtility
{
public:
    std::string GetCountryCode() const override { return CountryCode(); }
    std::string GetDeviceModel() const override { return IsTablet() ? "Desktop Tablet" : "Desktop Phone"; }
    float GetScreenWidthInDP() const override { return IsTablet() ? TabletWidthInDp : PhoneWidth(); }
    float GetScreenHeightInDP() const override { return GetScreenWidthInDP() / Screen::Aspect(); }
    int GetDeviceOsVersion() const override { return Settings::Get("os_version", 34); }
    int GetWindowFlags() const override { return SystemWindow::Get().GetFlags(); }
    int GetFooterAdDefaultHeightInDp() const override { return IsTablet() ? 90 : 50; }

    bool OpenUrl(const std::string& url, const std::string&) override
    {
        if (Settings::IsOn("open_url_fails"))
            return false;
        // Written before the host is asked, so the entry stands whatever the host returns. A
        // failure by setting leaves no entry.
        Journal::Write("opened_urls", url);
        return Application::OpenUrl(url);
    }

    std::optional<Json> FindPreference(const std::string& prefs, const std::string& key) const override
    {
        const std::string name = SettingName(prefs, key);
        std::optional<Json> found;
        // A removed name stays hidden even while its setting exists, and nothing here takes a name
        // off the set again.
        if (!_removed.Get().contains(name))
            Settings::With(name, [&](const Json& value) { found = value; });
        return found;
    }

    void RemovePreferenceData(const std::string& prefs, const std::string& key) override
    {
        _removed.Update([&](auto& names) { names.insert(SettingName(prefs, key)); });
    }

private:
    static bool IsTablet() { return Settings::IsOn("tablet"); }
    static std::string SettingName(const std::string& prefs, const std::string& key)
    {
        // Lookup and removal must build the same name: "ads" and "id" give `preferences/ads/id`.
        return "preferences/" + prefs + "/" + key;
    }

    StoredRecord<std::set<std::string>> _removed{"removed_native_preferences"};
};

}

std::unique_ptr<NativeUtility> NativeUtility::MakeLocal()
{
    return std::make_unique<LocalNativeUtility>();
}

}
