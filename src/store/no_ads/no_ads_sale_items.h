#pragma once

#include "challenges/core/sale_item.h"
#include "engine/assets/data_asset.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

/// What the remove-ads offer sells.
class NoAdsSaleItems : public DataAsset
{
public:
    SaleItem noAdWithCoins;
    SaleItem noAd;
    std::string noFullScreenAdsWithCoinsBundleId;

    /// The bundle on offer removes only the full-screen ads.
    bool IsFullscreenRemoveUser() const { return noAdWithCoins.productId == noFullScreenAdsWithCoinsBundleId; }

    void Fields(JsonFields& field)
    {
        field("noAdWithCoins", noAdWithCoins);
        field("noAd", noAd);
        field("noFullScreenAdsWithCoinsBundleId", noFullScreenAdsWithCoinsBundleId);
    }
};

}
