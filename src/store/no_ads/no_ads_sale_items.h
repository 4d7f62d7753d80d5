#pragma once

#include "engine/assets/data_asset.h"

namespace Tumbletile
{

/// One product of a sale.
struct SaleItem
{
    std::string productId;
};

/// What the remove-ads offer sells.
class NoAdsSaleItems : public DataAsset
{
public:
    SaleItem noAdWithCoins;
    SaleItem noAd;
};

}
