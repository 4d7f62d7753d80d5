/*
 * Numbers the reasons for which a purchase can fail.
 */
#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Why the market gave up a purchase.
enum class PurchaseFailReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    // Stays last, because ToMlPurchaseFailReason takes its number as the limit of the known
    // reasons.
    Unknown,
};
TUMBLETILE_ENUM_NAMES(PurchaseFailReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                      SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

}
