/*
 * Reads Android facts and saved preferences through the device layer. The OS version and the
 * tablet answer are kept after the first call, while window flags and preferences are read afresh
 * each time. The typed preference getters share one template that parses the stored JSON text.
 */
#include "platform/native/native_android.h"

#include "device/native/native_utility.h"
#include "engine/host/application.h"
#include "foundation/platform/device_apps.h"
#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using Device::NativeUtility;

constexpr float WidestPhoneInDp = 600;

template <class T>
T Preference(const std::string& prefs, const std::string& key)
{
    // An absent entry gives T(), so a stored 0 and a missing one look alike here;
    // HasPreferenceSavedDataForKey tells them apart.
    const auto value = NativeUtility::Get().FindPreference(prefs, key);
    return value ? FromJson<T>(*value) : T();
}

}

int NativeAndroid::GetDeviceOsVersion()
{
    static const int version = NativeUtility::Get().GetDeviceOsVersion();
    return version;
}

int NativeAndroid::GetWindowFlags()
{
    return NativeUtility::Get().GetWindowFlags();
}

bool NativeAndroid::IsTablet()
{
    const NativeUtility& device = NativeUtility::Get();
    // The shorter side makes the answer independent of the orientation. The comparison is strict,
    // so 600 by 960 dp is still a phone.
    static const bool isTablet = std::min(device.GetScreenWidthInDP(), device.GetScreenHeightInDP()) > WidestPhoneInDp;
    return isTablet;
}

int NativeAndroid::GetFooterAdDefaultHeightInDp()
{
    // Native::AdDefaultHeightInDp falls back on this when no supplier is set.
    return IsTablet() ? DefaultTabletFooterHeightInDp : DefaultPhoneFooterHeightInDp;
}

void NativeAndroid::OpenStore()
{
    DeviceApps::OpenInNativeStore(Application::Identifier());
}

bool NativeAndroid::HasPreferenceSavedDataForKey(const std::string& prefs, const std::string& key)
{
    return NativeUtility::Get().FindPreference(prefs, key).has_value();
}

int NativeAndroid::GetPreferenceInt(const std::string& prefs, const std::string& key)
{
    return Preference<int>(prefs, key);
}

bool NativeAndroid::GetPreferenceBool(const std::string& prefs, const std::string& key)
{
    return Preference<bool>(prefs, key);
}

std::string NativeAndroid::GetPreferenceString(const std::string& prefs, const std::string& key)
{
    return Preference<std::string>(prefs, key);
}

void NativeAndroid::RemovePreferenceData(const std::string& prefs, const std::string& key)
{
    NativeUtility::Get().RemovePreferenceData(prefs, key);
}

}
