#pragma once

#include "device/billing/billing.h"

namespace Tumbletile::Device
{

/// Asks the player to confirm a purchase, and says that it costs no real money.
void ShowPurchaseSheet(const BillingProduct& product, std::function<void()> onBuy, std::function<void()> onCancel);

}
