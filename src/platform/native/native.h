#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Knows the default height of the footer ad.
class INativeUtilsSupplier
{
public:
    virtual ~INativeUtilsSupplier() = default;
    virtual float AdDefaultHeightInDp() const = 0;
};

/// Facts about the device and the build, and the two things that the game opens outside itself.
class Native
{
public:
    static constexpr bool IsIos() { return false; }
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsEditor() { return false; }

    static bool IsPhone() { return !IsTablet(); }
    static bool IsTablet();

    /// Whether a network interface is up, which does not prove a connection.
    static bool IsNetworkAvailable();

    static std::string PlatformName() { return "Android"; }
    static std::string CountryCode();
    static std::string DeviceModel();

    /// In density-independent pixels.
    static float ScreenWidthInDp();
    static float ScreenHeightInDp();
    static float ConvertDpToPixels(float valueInDp);
    static float ConvertPixelsToDp(float valueInPixels);

    /// The supplier's height if there is one, and else 90 on a tablet and 50 on a phone.
    static float AdDefaultHeightInDp();
    static float AdDefaultHeightInPx() { return ConvertDpToPixels(AdDefaultHeightInDp()); }
    static void InjectSupplier(std::unique_ptr<INativeUtilsSupplier> supplier);

    /// False when no mail program opened.
    static bool OpenNativeEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body);
    static void OpenUrl(const std::string& url, const std::string& title = {});

    /// A blank becomes "%20".
    static std::string EscapeURL(std::string_view url);
};

}
