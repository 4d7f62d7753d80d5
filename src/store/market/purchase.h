#pragma once

#include "runtime/decimal.h"

#include <string>

namespace Tumbletile
{

/// One completed transaction.
struct Purchase
{
    std::string eventId = {};
    Decimal localPrice = {};
    std::string productId = {};
    std::string storeId = {};
    std::string localCurrency = {};
    std::string receipt = {};
    std::string signedReceipt = {};
    std::string transactionId = {};
};

}
