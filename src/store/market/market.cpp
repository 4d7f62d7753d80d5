/*
 * Gives every market its lookups over the product and purchase lists, which the concrete markets
 * fill.
 */
#include "store/market/market.h"

#include <algorithm>

namespace Tumbletile
{

std::vector<std::string> IMarket::AvailableProductNames() const
{
    std::vector<std::string> names;
    for (const auto& product : _availableProducts)
        names.push_back(product->productId);
    return names;
}

std::shared_ptr<Core::Product> IMarket::FindMlProductInfo(std::string_view productId) const
{
    return FindProduct(_configuredProducts, productId);
}

// Sees only the current list, so purchases handed over by TakePurchases no longer count.
bool IMarket::HasPurchased(const std::string& productId) const
{
    return std::ranges::find(_purchases, productId, &Purchase::productId) != _purchases.end();
}

// Matched by transaction, not by product, so another purchase of the same product is unaffected.
// An empty id never matches.
bool IMarket::ClearsPendingPayment(const Purchase& purchase) const
{
    return !purchase.transactionId.empty() &&
           std::ranges::find(_clearedPaymentTransactions, purchase.transactionId) != _clearedPaymentTransactions.end();
}

}
