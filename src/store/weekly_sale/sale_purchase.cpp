#include "store/weekly_sale/sale_purchase.h"

#include "engine/scene/waits.h"
#include "engine/ui/label.h"
#include "kit/labels.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "store/market/market.h"
#include "store/market/market_manager.h"
#include "store/market/product.h"

namespace Tumbletile::SalePurchase
{

Task<> WaitForMarket(CancellationToken token)
{
    co_await WaitUntil(IsMarketReady, std::move(token));
}

bool IsMarketReady()
{
    return MarketManager::ReadyMarket() != nullptr;
}

std::shared_ptr<Core::Product> ListedProduct(const std::string& productId)
{
    IMarket* const market = MarketManager::ReadyMarket();
    return market ? market->FindMlProductInfo(productId) : nullptr;
}

Task<> ShowPrice(Ref<Ui::Label> label, std::string productId, Kit::Text freeText, CancellationToken token)
{
    label->Owner()->SetActive(false);
    co_await WaitForMarket(token);
    label->Owner()->SetActive(true);
    if (const auto product = ListedProduct(productId))
        label->SetText(product->Formatter().FormatPriceAsLocalizedString());
    else
        Kit::SetText(label, freeText);
}

void Buy(const std::string& productId, const std::string& storeType, std::function<void()> onPurchased,
         std::function<void()> onFailed)
{
    DataManager::Get()->PurchaseProduct(
        productId, ToText(StoreOpenOrigin::Menu), storeType,
        [onPurchased = std::move(onPurchased)](const std::string&) { onPurchased(); },
        [onFailed = std::move(onFailed)](const std::string&) {
            DuriRadiDurozavEventsManager::Get()->OnProductPurchaseSucceedOrFailedPopup(false);
            onFailed();
        });
}

}
