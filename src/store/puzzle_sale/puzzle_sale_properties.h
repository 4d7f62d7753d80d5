#pragma once

#include "challenges/core/sale_item.h"
#include "store/weekly_sale/weekly_sale_properties.h"

namespace Tumbletile
{

/// The settings of the puzzle sale.
class PuzzleSaleProperties : public WeeklySaleProperties
{
public:
    /// The four offers, in buying order.
    static const PuzzleSaleItemProperties& piecesDetails();
};

}
