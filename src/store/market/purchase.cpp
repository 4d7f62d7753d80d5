/*
 * Builds a purchase from a billing record and names its fields for JSON.
 */
#include "store/market/purchase.h"

#include "device/billing/billing.h"
#include "runtime/json_converters.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

Purchase Purchase::From(const Device::BillingProduct& item)
{
    // One transaction id fills the event, store and transaction ids, and one receipt fills both
    // receipt fields.
    return {
        .eventId = item.transactionId,
        .localPrice = item.price,
        .productId = item.id,
        .storeId = item.transactionId,
        .localCurrency = item.isoCurrencyCode,
        .receipt = item.receipt,
        .signedReceipt = item.receipt,
        .transactionId = item.transactionId,
    };
}

void Purchase::Fields(JsonFields& field)
{
    // The keys are spelled out, so renaming a member leaves the JSON unchanged.
    field("EventId", eventId);
    field("LocalPrice", localPrice);
    field("ProductId", productId);
    field("StoreId", storeId);
    field("LocalCurrency", localCurrency);
    field("Receipt", receipt);
    field("SignedReceipt", signedReceipt);
    field("TransactionId", transactionId);
}

}
