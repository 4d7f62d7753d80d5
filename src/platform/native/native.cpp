/*
 * Answers questions about the screen, region and network, and opens mails and links, by passing
 * them to the device layer. Sizes convert between dp and pixels through one factor taken from the
 * current window width. The footer ad's height comes from an injected supplier held in one shared
 * slot, with the Android default as fallback.
 */
#include "platform/native/native.h"

#include "device/native/native_utility.h"
#include "device/network.h"
#include "engine/render/screen.h"
#include "platform/native/native_android.h"
#include "runtime/format.h"
#include "runtime/url.h"

namespace Tumbletile
{

namespace
{

std::unique_ptr<INativeUtilsSupplier>& Supplier()
{
    // Built on first use and empty until InjectSupplier fills it. There is no lock around the
    // slot.
    static std::unique_ptr<INativeUtilsSupplier> supplier;
    return supplier;
}

/// Not kept, since the player can resize the window.
float DpToPxScalingFactor()
{
    // A window 1080 pixels and 360 dp wide gives 3, so 50 dp become 150 pixels. Heights use this
    // width-based factor too.
    return Screen::Size().x / Native::ScreenWidthInDp();
}

}

bool Native::IsTablet()
{
    return NativeAndroid::IsTablet();
}

bool Native::IsNetworkAvailable()
{
    // Any value other than NotReachable counts as available.
    return Device::InternetReachability() != Device::NetworkReachability::NotReachable;
}

std::string Native::CountryCode()
{
    return Device::NativeUtility::Get().GetCountryCode();
}

std::string Native::DeviceModel()
{
    return Device::NativeUtility::Get().GetDeviceModel();
}

float Native::ScreenWidthInDp()
{
    return Device::NativeUtility::Get().GetScreenWidthInDP();
}

float Native::ScreenHeightInDp()
{
    return Device::NativeUtility::Get().GetScreenHeightInDP();
}

float Native::ConvertDpToPixels(float valueInDp)
{
    return valueInDp * DpToPxScalingFactor();
}

float Native::ConvertPixelsToDp(float valueInPixels)
{
    return valueInPixels / DpToPxScalingFactor();
}

float Native::AdDefaultHeightInDp()
{
    return Supplier() ? Supplier()->AdDefaultHeightInDp()
                      : static_cast<float>(NativeAndroid::GetFooterAdDefaultHeightInDp());
}

void Native::InjectSupplier(std::unique_ptr<INativeUtilsSupplier> supplier)
{
    // Takes ownership and destroys the former supplier. Passing null brings the Android default
    // back.
    Supplier() = std::move(supplier);
}

bool Native::OpenNativeEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body)
{
    // Each part is escaped on its own, since a bare "&" in the subject would start a new field of
    // the address.
    const std::string address =
        Format("mailto:{0}?subject={1}&body={2}", EscapeURL(recipient), EscapeURL(subject), EscapeURL(body));
    return Device::NativeUtility::Get().OpenUrl(address, {});
}

void Native::OpenUrl(const std::string& url, const std::string& title)
{
    Device::NativeUtility::Get().OpenUrl(url, title);
}

std::string Native::EscapeURL(std::string_view url)
{
    return Url::Escape(url);
}

}
