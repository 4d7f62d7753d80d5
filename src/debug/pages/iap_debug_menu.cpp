#include "debug/pages/iap_debug_menu.h"

#include "debug/menu/debug_menu_system.h"
#include "engine/host/application.h"
#include "foundation/utilities/ui_utilities.h"
#include "platform/native_popups/native_popups.h"
#include "runtime/culture.h"
#include "runtime/type_name.h"
#include "store/catalogue/store_module.h"
#include "store/market/engine_market.h"
#include "store/market/market_manager.h"
#include "store/statistics/statistics.h"

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;

IMarket* TheMarket()
{
    const auto manager = MarketManager::Instance();
    return manager ? manager->Market() : nullptr;
}

/// Why there is no market to describe, if there is none.
std::optional<std::string> Absence()
{
    if (!MarketManager::Instance())
        return "MarketManager is NULL";
    if (!TheMarket())
        return "Market is NULL";
    return std::nullopt;
}

std::string Dump(const ProductList& products)
{
    if (products.empty())
        return "None";
    std::vector<std::string> lines;
    for (const auto& product : products)
        lines.push_back(" - " + product->DumpInfo());
    return Join("\n", lines);
}

}

void IAPDebugMenu::RebuildPage()
{
    ClearPage();
    AddText("Status", GetStatus);
    AddText("Cumulative IAP Revenue", [] {
        const std::int64_t hundredths = Statistics::Instance().MarketStatistics().CumulativeIapRevenue();
        return Decimal(hundredths, 2).ToString("C", Culture::Get("en-US"));
    });
    AddText("Last Currency Iso Symbol", [] { return Statistics::Instance().MarketStatistics().IsoCurrencySymbol(); });
    AddText("Inventory", GetInventoryInfo);
    AddButton("Rebuild Page", [this] { RebuildPage(); }, "RebuildPage");
    if (Application::Platform() != RuntimePlatform::IPhonePlayer)
        AddButton(
            "Apply Non Consumable Purchases",
            [] {
                if (const auto store = StoreModule::Instance())
                    store->ApplyPurchasedNonConsumables();
            },
            "ApplyPurchasedNonConsumables");
    AddButton("Reset Purchases", [this] { ResetPurchases(); }, "ResetPurchases");
    AddButton("Restore Purchased Products", [this] { RestorePurchasedProducts(); }, "RestorePurchasedProducts");
    _marketMenuInitialized = false;
}

void IAPDebugMenu::OnUpdate()
{
    if (DebugMenuSystem::Instance())
        TryToInitializeMarketMenu();
}

std::string IAPDebugMenu::GetStatus()
{
    if (const auto absence = Absence())
        return *absence;
    const IMarket* market = TheMarket();
    return Format("{0} is {1}", TypeName(typeid(*market)), market->Status());
}

std::string IAPDebugMenu::GetInventoryInfo()
{
    if (const auto absence = Absence())
        return *absence;
    const IMarket* market = TheMarket();
    const std::size_t invalid = market->UnavailableProducts().size();
    return Format("Products {0} {1} Purchased {2}", market->AvailableProducts().size(),
                  invalid >= 1 ? ToRed(Format("Invalid {0}", invalid)) : "", market->Purchases().size());
}

void IAPDebugMenu::TryToInitializeMarketMenu()
{
    IMarket* market = TheMarket();
    if (_marketMenuInitialized || !market || market->Status() != ModuleStatus::Ready)
        return;
    _marketMenuInitialized = true;

    market->OnPurchasedProductSuccess.Remove(this, &IAPDebugMenu::OnPurchasedProduct);
    market->OnPurchasedProductSuccess.Add(this, &IAPDebugMenu::OnPurchasedProduct);
    market->OnMarketReady.Remove(this, &IAPDebugMenu::OnMarketReady);
    market->OnMarketReady.Add(this, &IAPDebugMenu::OnMarketReady);

    for (const std::string& productId : market->AvailableProductNames())
    {
        AddText(productId, [productId] { return GetNativeProductInfo(productId); });
        AddButton(
            "Purchase\n" + productId,
            [productId] {
                if (IMarket* current = TheMarket())
                    current->PurchaseProduct(productId);
            },
            "PurchaseProduct");
    }
    for (const auto& product : market->UnavailableProducts())
        AddText(product->productId, ToRed(Format("{0} - Unavailable", product->productType)));
    for (const Purchase& purchase : market->Purchases())
        AddText(purchase.productId, ToGreen("Purchased"));
    AddText("Time Now", [] { return DateTime::Now().ToString("G", Culture::Invariant()); });
    AddLongText("Available Products", DumpAvailableProducts);
    AddLongText("Unavailable Products", DumpUnavailableProducts);
    AddLongText("Lifetime Purchases", [] { return FormatPurchases(LifetimePurchases()); });
}

std::string IAPDebugMenu::DumpAvailableProducts()
{
    const IMarket* market = TheMarket();
    return market ? Dump(market->AvailableProducts()) : "None";
}

std::string IAPDebugMenu::DumpUnavailableProducts()
{
    const IMarket* market = TheMarket();
    return market ? Dump(market->UnavailableProducts()) : "None";
}

std::string IAPDebugMenu::GetNativeProductInfo(const std::string& productId)
{
    const IMarket* market = TheMarket();
    if (!market)
        return ToYellow("is not Native");
    if (!dynamic_cast<const EngineMarket*>(market))
    {
        const auto product = market->FindMlProductInfo(productId);
        return product ? EnumName(product->productType) : ToYellow("is not Native");
    }
    const auto product = FindProduct(market->ConfiguredProducts(), productId);
    if (!product)
        return ToYellow("is not Native");
    return Format("{0} {1}{2}", product->productType, product->currencySymbol, product->localizedPrice.ToString());
}

const MarketMementoHolder* IAPDebugMenu::LifetimePurchases()
{
    const auto manager = MarketManager::Instance();
    return manager ? &manager->GetMarketMementoHolder() : nullptr;
}

std::string IAPDebugMenu::FormatPurchases(const MarketMementoHolder* log)
{
    if (!log)
        return "";
    std::vector<std::string> entries;
    for (const MarketMementoHolder::Memento& entry : log->LifetimePurchases())
        entries.push_back(Format("Bought: {0} \n |---- on: {1}", entry.purchase.productId, entry.captured));
    return Join("\n", entries);
}

void IAPDebugMenu::ResetPurchases()
{
    // The register that grants a product's goods is the store module's, whatever the market.
    IMarket* market = TheMarket();
    const auto store = StoreModule::Instance();
    if (!market || !store)
        return;
    for (const Purchase& purchase : market->TakePurchases())
        store->ApplyConsumable(purchase.productId);
    RebuildPage();
}

void IAPDebugMenu::RestorePurchasedProducts()
{
    IMarket* market = TheMarket();
    if (!market)
        return;
    StopFollowingRestore(*market);
    market->OnRestoreProductsSuccess.Add(this, &IAPDebugMenu::OnRestoreSuccess);
    market->OnRestoreProductsFailure.Add(this, &IAPDebugMenu::OnRestoreFailure);
    market->OnPurchasedProductSuccess.Add(this, &IAPDebugMenu::OnRestoredPurchase);
    market->RestorePurchasedProducts();
}

void IAPDebugMenu::OnRestoredPurchase(const Purchase& purchase, bool isRestore)
{
    if (isRestore)
        NativePopups::Notify("Restored Product", purchase.productId, "Close");
}

void IAPDebugMenu::OnRestoreSuccess()
{
    if (IMarket* market = TheMarket())
        StopFollowingRestore(*market);
}

void IAPDebugMenu::OnRestoreFailure(const std::string& error)
{
    NativePopups::Notify("Error restoring products: " + error);
    if (IMarket* market = TheMarket())
        StopFollowingRestore(*market);
}

void IAPDebugMenu::StopFollowingRestore(IMarket& market)
{
    market.OnRestoreProductsSuccess.Remove(this, &IAPDebugMenu::OnRestoreSuccess);
    market.OnRestoreProductsFailure.Remove(this, &IAPDebugMenu::OnRestoreFailure);
    market.OnPurchasedProductSuccess.Remove(this, &IAPDebugMenu::OnRestoredPurchase);
}

}
