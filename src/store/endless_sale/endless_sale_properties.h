#pragma once

#include "challenges/core/sale_item.h"
#include "store/weekly_sale/weekly_sale_properties.h"

namespace Tumbletile
{

/// The settings of the endless sale.
class EndlessSaleProperties : public WeeklySaleProperties
{
public:
    /// The chain of offers, in buying order.
    static const SaleItemProperties& piecesDetails();
};

}
