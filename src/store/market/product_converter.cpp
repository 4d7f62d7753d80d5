/*
 * Maps billing types and failures to the market's and copies what the store answered into the
 * configured products. The copy goes into the product that the configured list already shares, so
 * whoever holds that product sees the new texts and price.
 */
#include "store/market/product_converter.h"

#include "foundation/logging/debug.h"
#include "foundation/utilities/currency_utilities.h"

namespace Tumbletile::ProductConverter
{

using Device::BillingProductType;

ProductType ToMlProductType(BillingProductType type)
{
    if (type == BillingProductType::Subscription)
        return ProductType::Subscription;
    // A type that is neither a subscription nor non-consumable counts as consumable.
    return type == BillingProductType::NonConsumable ? ProductType::NonConsumable : ProductType::Consumable;
}

BillingProductType ToPluginProductType(ProductType type)
{
    if (type == ProductType::Subscription)
        return BillingProductType::Subscription;
    return type == ProductType::NonConsumable ? BillingProductType::NonConsumable : BillingProductType::Consumable;
}

PurchaseFailReason ToMlPurchaseFailReason(Device::BillingFailure reason)
{
    // The number is kept, so both enums must agree in order: 4 becomes UserCancelled. The unsigned
    // comparison turns 7 and above, and negative numbers too, into Unknown.
    const bool isKnown = static_cast<unsigned>(reason) < static_cast<unsigned>(PurchaseFailReason::Unknown);
    return isKnown ? static_cast<PurchaseFailReason>(reason) : PurchaseFailReason::Unknown;
}

std::shared_ptr<Core::Product> PluginProductToMlProduct(const ProductList& configured,
                                                        const Device::BillingProduct& storeProduct)
{
    if (storeProduct.id.empty())
    {
        Debug::LogError("[IAP] Tried to resolve a null product id.");
        return nullptr;
    }
    auto product = FindProduct(configured, storeProduct.id);
    if (!product)
        return nullptr;

    product->productType = ToMlProductType(storeProduct.type);
    // An unavailable product still gets its type and is returned, but its texts and price stay as
    // they were.
    if (storeProduct.isAvailable)
    {
        product->title = storeProduct.title;
        product->description = storeProduct.description;
        product->localizedPriceString = storeProduct.priceText;
        product->localizedPrice = storeProduct.price;
        product->isoCurrencyCode = storeProduct.isoCurrencyCode;
        // The record brings only the ISO code; CurrencyFormatter needs the symbol to find the mark
        // in the price text.
        product->currencySymbol = CurrencyUtilities::GetCurrencySymbol(storeProduct.isoCurrencyCode);
    }
    return product;
}

std::string DumpInfo(const Device::BillingProduct& product)
{
    return Format("{0}, {1}, {2}, {3}, {4}, {5}, {6}", product.title, product.description, product.isoCurrencyCode,
                  product.price, product.priceText, product.transactionId, product.receipt.empty() ? "" : "(receipt)");
}

}
