#pragma once

#include "runtime/decimal.h"
#include "runtime/enum_names.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

enum class ProductType
{
    Consumable = 0,
    NonConsumable = 10,
    Subscription = 20,
};
TUMBLETILE_ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription);

class CurrencyFormatter;

namespace Core
{

/// A configured product. The market fills in its texts and its price once the store has answered.
struct Product
{
    std::string productId = {};
    ProductType productType = ProductType::Consumable;
    std::string title = {};
    std::string description = {};
    std::string localizedPriceString = {};
    Decimal localizedPrice = {};
    std::string isoCurrencyCode = {};
    std::string currencySymbol = {};

    bool IsConsumable() const { return productType == ProductType::Consumable; }
    bool IsSubscription() const { return productType == ProductType::Subscription; }
    CurrencyFormatter Formatter() const;
    std::string DumpInfo() const;
};

}

/// All the lists of a market share their products.
using ProductList = std::vector<std::shared_ptr<Core::Product>>;

/// The first with exactly that id, or null.
std::shared_ptr<Core::Product> FindProduct(const ProductList& products, std::string_view productId);

/// What follows the id's last dot, by which the store's screens and the spender lists know a product.
std::string ProductKey(std::string_view productId);

/// Writes prices the way the store wrote a product's own: with the currency on the same side, and the same gap.
class CurrencyFormatter
{
public:
    explicit CurrencyFormatter(const Core::Product& product);

    std::string FormatPriceAsLocalizedString() const { return FormatPrice(_price); }
    std::string FormatPriceAsLocalizedString(float price) const { return FormatPrice(Decimal::FromDouble(price)); }
    /// For the price "before" a sale.
    std::string FormatPriceAsLocalizedStringWithFactor(float factor) const;

private:
    bool FindStringAndCreateFormat(std::string_view priceText, const std::string& marker);
    std::string FormatPrice(Decimal price) const;

    Decimal _price;
    std::string _isoCurrencyCode;
    std::string _prefix;
    std::string _suffix;
};

}
