#pragma once

#include <string>

namespace Tumbletile
{

/// What only Android answers. Most code asks `Native`.
class NativeAndroid
{
public:
    static constexpr int DefaultTabletFooterHeightInDp = 90;
    static constexpr int DefaultPhoneFooterHeightInDp = 50;

    /// The API level.
    static int GetDeviceOsVersion();
    static int GetWindowFlags();

    /// Whether the shorter side is over 600 dp. The first answer stands.
    static bool IsTablet();
    static int GetFooterAdDefaultHeightInDp();

    /// Opens the game's own store page.
    static void OpenStore();

    /// `prefs` names one of the platform's preference files. An absent entry reads as zero, false or empty.
    static bool HasPreferenceSavedDataForKey(const std::string& prefs, const std::string& key);
    static int GetPreferenceInt(const std::string& prefs, const std::string& key);
    static bool GetPreferenceBool(const std::string& prefs, const std::string& key);
    static std::string GetPreferenceString(const std::string& prefs, const std::string& key);
    static void RemovePreferenceData(const std::string& prefs, const std::string& key);
};

}
