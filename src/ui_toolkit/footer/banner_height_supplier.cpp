/*
 * Registers the platform's banner height with `Native`, gives `BannerHeightProvider` a supplier
 * with a first height, then polls until the ads module has a footer. From then on the height is
 * worked out again whenever the ads reinitialize or the screen is resized, and each result is
 * announced through the supplier's event.
 */
#include "ui_toolkit/footer/banner_height_supplier.h"

#include "ads/ads.h"
#include "app_core/declination/app_declination.h"
#include "app_core/declination/app_declination_manager.h"
#include "device/native/native_utility.h"
#include "engine/math/scalar.h"
#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "platform/native/native.h"
#include "runtime/rounding.h"
#include "ui_toolkit/footer/banner_height_provider.h"

namespace Tumbletile
{

namespace
{

constexpr double AdsPollSeconds = 0.05;

class AndroidFooterAdHeightSupplier final : public INativeUtilsSupplier
{
public:
    float AdDefaultHeightInDp() const override
    {
        return static_cast<float>(Device::NativeUtility::Get().GetFooterAdDefaultHeightInDp());
    }
};

}

void BannerHeightSupplier::Inject()
{
    // Comes first, because the initial height below is read through `Native`.
    Native::InjectSupplier(std::make_unique<AndroidFooterAdHeightSupplier>());

    const bool startsAtZero = AppDeclinationManager::Current()->ads.startWithZeroHeightFooter;
    const auto supplier =
        std::make_shared<BannerHeightSupplier>(startsAtZero ? 0 : TruncateToInt(Native::AdDefaultHeightInPx()));
    BannerHeightProvider::InjectSupplier(supplier);
    supplier->FollowAdsModule().Forget();
}

Task<> BannerHeightSupplier::FollowAdsModule()
{
    // The wait precedes the test, so even a module that is already up is noticed only after one
    // interval.
    do
        co_await DelayRealtime(AdsPollSeconds);
    while (!Ads::UnsafeInstance() || !Ads::UnsafeInstance()->Footer());

    // Called once directly, since the handlers added below only hear of later changes.
    SetHeightFromAds();
    Ads::UnsafeInstance()->OnAdsReinitialized.Add(this, &BannerHeightSupplier::SetHeightFromAds);
    Screen::OnResized().Add(this, &BannerHeightSupplier::SetHeightFromAds);
}

void BannerHeightSupplier::SetHeightFromAds()
{
    const auto ads = Ads::UnsafeInstance();
    _footerHeight = ads && ads->Permissions().isFooterAllowed ? Math::RoundToInt(Native::AdDefaultHeightInPx()) : 0;
    // The field is set before the event, so a listener that calls `FooterHeight()` gets the height
    // it was told.
    OnFooterHeightChanged.Invoke(_footerHeight);
}

}
