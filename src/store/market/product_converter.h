#pragma once

#include "device/billing/billing.h"
#include "store/market/product.h"
#include "store/market/purchase_fail_reason.h"

namespace Tumbletile
{

/// Translates between the billing service's records and the market's.
namespace ProductConverter
{

ProductType ToMlProductType(Device::BillingProductType type);
Device::BillingProductType ToPluginProductType(ProductType type);
PurchaseFailReason ToMlPurchaseFailReason(Device::BillingFailure reason);

/// Fills in the configured product of that id and returns it; null when there is none.
std::shared_ptr<Core::Product> PluginProductToMlProduct(const ProductList& configured,
                                                        const Device::BillingProduct& storeProduct);

/// For the log, so it only tells whether there is a receipt.
std::string DumpInfo(const Device::BillingProduct& storeProduct);

}

}
