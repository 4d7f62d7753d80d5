/*
 * Derives screen and banner measures from values asked of the native utility at each call.
 */
#include "device/ads/ad_format.h"

#include "device/native/native_utility.h"
#include "engine/render/screen.h"

namespace Tumbletile::Device
{

float PixelsPerDp()
{
    // 1080 pixels across 360 dp give 3.
    return Screen::Size().x / NativeUtility::Get().GetScreenWidthInDP();
}

float BannerHeightDp()
{
    return static_cast<float>(NativeUtility::Get().GetFooterAdDefaultHeightInDp());
}

}
