#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

class IMarket;
class MarketMementoHolder;
struct Purchase;

/// A test device's page of the market: its state, the products it offers and cannot offer, the purchases it holds, the
/// lifetime log and the spending so far, with buttons that buy, restore and grant again.
class IAPDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "IAP"; }

    void OnStart() override { RebuildPage(); }
    void OnUpdate() override;

    void RebuildPage();
    static std::string GetStatus();
    static std::string GetInventoryInfo();
    static std::string DumpAvailableProducts();
    static std::string DumpUnavailableProducts();
    static std::string GetNativeProductInfo(const std::string& productId);
    /// Null when there is no market manager.
    static const MarketMementoHolder* LifetimePurchases();
    static std::string FormatPurchases(const MarketMementoHolder* log);

private:
    void TryToInitializeMarketMenu();
    void OnPurchasedProduct(const Purchase&, bool) { RebuildPage(); }
    void OnMarketReady() { RebuildPage(); }
    void RestorePurchasedProducts();
    void ResetPurchases();
    void OnRestoredPurchase(const Purchase& purchase, bool isRestore);
    void OnRestoreSuccess();
    void OnRestoreFailure(const std::string& error);
    void StopFollowingRestore(IMarket& market);

    bool _marketMenuInitialized = false;
};

}
