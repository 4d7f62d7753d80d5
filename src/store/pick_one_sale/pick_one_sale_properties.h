#pragma once

#include "challenges/core/sale_item.h"
#include "store/weekly_sale/weekly_sale_properties.h"

namespace Tumbletile
{

/// The settings of the pick-one sale.
class PickOneSaleProperties : public WeeklySaleProperties
{
public:
    /// The single offers, then the offer of all of them together.
    static const PickOneSaleItemProperties& offers();
};

}
