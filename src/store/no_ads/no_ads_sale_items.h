#pragma once

#include "challenges/core/sale_item.h"

namespace Tumbletile
{

/// What the remove-ads offer sells.
class NoAdsSaleItems : public DataAsset
{
public:
    SaleItem noAdWithCoins;
    SaleItem noAd;
};

}
