#pragma once

#include "runtime/task.h"
#include "ui_toolkit/footer/banner_height_supplier_interface.h"

namespace Tumbletile
{

/// The platform's default banner height while the ads module allows a footer, and else 0.
class BannerHeightSupplier final : public IBannerHeightSupplier, public Object
{
public:
    explicit BannerHeightSupplier(int initialHeight) : _footerHeight(initialHeight) {}

    /// Start-up hook: hands `Native` the platform's banner height, and `BannerHeightProvider` a supplier.
    static void Inject();

    int FooterHeight() const override { return _footerHeight; }

private:
    Task<> FollowAdsModule();
    void SetHeightFromAds();

    int _footerHeight;
};

}
