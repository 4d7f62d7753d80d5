#pragma once

#include "app_core/data/inventory.h"

#include <string_view>

namespace Tumbletile
{

/// The inventory's hook for purchases that an earlier edition of the app kept under `LegacyPurchasesKey`.
struct InventoryLegacyStorage
{
    static constexpr std::string_view LegacyPurchasesKey = "RMStoreTransactions";

    MainLib::IInventory& inventory;

    /// Changes nothing on any platform: a restore from the market brings that purchase back.
    void MigrateRemoveAds([[maybe_unused]] std::string_view legacyRemoveAdsProductId) const {}
};

}
