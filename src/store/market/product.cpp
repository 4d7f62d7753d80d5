/*
 * Looks up configured products and writes prices in the style of the store. A CurrencyFormatter
 * studies the product's own price text once, when it is constructed, and keeps the currency mark
 * as a prefix or a suffix, which then goes around each amount it formats.
 */
#include "store/market/product.h"

#include "foundation/utilities/currency_utilities.h"
#include "runtime/format.h"

#include <algorithm>
#include <array>

namespace Tumbletile
{

namespace
{

/// Stores also separate a price from its currency by a no-break space, wide or narrow.
constexpr std::array<std::string_view, 4> Spaces = {" ", "\t", "\u00A0", "\u202F"};

}

CurrencyFormatter Core::Product::Formatter() const
{
    return CurrencyFormatter(*this);
}

std::string Core::Product::DumpInfo() const
{
    return Format("{0}, {1}, {2}, {3}, {4}", title, description, isoCurrencyCode, localizedPrice, localizedPriceString);
}

std::shared_ptr<Core::Product> FindProduct(const ProductList& products, std::string_view productId)
{
    const auto found = std::ranges::find(products, productId, &Core::Product::productId);
    return found == products.end() ? nullptr : *found;
}

// The id "pack.coins.small" gives "small". An id without a dot comes back whole, and one that ends
// in a dot gives an empty key.
std::string ProductKey(std::string_view productId)
{
    const std::size_t dot = productId.rfind('.');
    return std::string(dot == std::string_view::npos ? productId : productId.substr(dot + 1));
}

CurrencyFormatter::CurrencyFormatter(const Core::Product& product)
    : _price(product.localizedPrice), _isoCurrencyCode(product.isoCurrencyCode)
{
    // Without a symbol the ISO code is not tried either, and prices get no prefix or suffix.
    if (product.currencySymbol.empty())
        return;
    if (!FindStringAndCreateFormat(product.localizedPriceString, product.currencySymbol))
        FindStringAndCreateFormat(product.localizedPriceString, product.isoCurrencyCode);
}

bool CurrencyFormatter::FindStringAndCreateFormat(std::string_view priceText, const std::string& marker)
{
    const std::size_t position = priceText.find(marker);
    // Searching for an empty marker succeeds at position 0, so it has to be refused separately.
    if (marker.empty() || position == std::string_view::npos)
        return false;

    const bool leads = position == 0;
    const bool isSpaced = std::ranges::any_of(Spaces, [&](std::string_view space) {
        return leads ? priceText.substr(marker.size()).starts_with(space)
                     : priceText.substr(0, position).ends_with(space);
    });
    // The text "4,99 €" gives the suffix " €". The gap becomes a plain space, whichever of the
    // Spaces the store used.
    const std::string separator = isSpaced ? " " : "";
    if (leads)
        _prefix = marker + separator;
    else
        _suffix = separator + marker;
    return true;
}

std::string CurrencyFormatter::FormatPriceAsLocalizedStringWithFactor(float factor) const
{
    return FormatPrice(_price * Decimal::FromFloat(factor));
}

std::string CurrencyFormatter::FormatPrice(Decimal price) const
{
    return _prefix + CurrencyUtilities::FormatCurrency(price, _isoCurrencyCode) + _suffix;
}

}
