#pragma once

#include "ads/wrappers/banner_ad.h"

namespace Tumbletile
{

/// The banner along the edge of the screen.
class FooterAd final : public ABannerAd
{
public:
    FooterAd() : ABannerAd("footer") {}

    void Initialize(std::shared_ptr<IBannerUnit> footerBannerAdUnit) { Bind(std::move(footerBannerAdUnit)); }

    ZQAdType AdType() const override { return ZQAdType::Banner; }
};

}
