#pragma once

#include "runtime/decimal.h"

namespace Tumbletile::CurrencyUtilities
{

/// The symbol of an ISO 4217 code, or the code itself when it has none.
std::string GetCurrencySymbol(std::string_view code);

/// Cut to two decimals and written as a country with that currency would, without a symbol.
std::string FormatCurrency(Decimal amount, std::string_view currencyCode);

}
