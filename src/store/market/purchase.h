/*
 * Holds one transaction as plain values, copied from a billing record by From and named for JSON
 * by Fields.
 */
#pragma once

#include "runtime/decimal.h"

#include <string>

namespace Tumbletile
{

class JsonFields;

namespace Device
{
struct BillingProduct;
}

/// One completed transaction.
struct Purchase
{
    static Purchase From(const Device::BillingProduct& item);

    // From gives this the same value as storeId and transactionId.
    std::string eventId = {};
    Decimal localPrice = {};
    std::string productId = {};
    std::string storeId = {};
    std::string localCurrency = {};
    /// Never log these two.
    std::string receipt = {};
    std::string signedReceipt = {};
    std::string transactionId = {};

    void Fields(JsonFields& field);
};

}
