/*
 * Takes a sale's offer from waiting for the market to a priced button, a purchase and the goods
 * flying away. `ArmWhenReady` relies on the checks above it to tell a free offer, a listed product
 * and an unlisted one apart. `Buy` and `FlyOff` are separate steps that the sale calls itself.
 */
#include "store/weekly_sale/sale_purchase.h"

#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "kit/effects.h"
#include "kit/labels.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "runtime/on_leave.h"
#include "store/market/market.h"
#include "store/market/market_manager.h"
#include "store/market/product.h"
#include "ui_toolkit/pool/pooled_template.h"

#include <set>

namespace Tumbletile::SalePurchase
{

bool IsMarketReady()
{
    return MarketManager::ReadyMarket() != nullptr;
}

std::shared_ptr<Core::Product> ListedProduct(const std::string& productId)
{
    IMarket* const market = MarketManager::ReadyMarket();
    return market ? market->FindMlProductInfo(productId) : nullptr;
}

bool IsFree(const std::string& productId)
{
    return productId.empty();
}

bool IsForSale(const std::string& productId)
{
    // Ask only once the market is ready: before that `ListedProduct` gives null for everything,
    // and a good product would be reported as missing.
    if (IsFree(productId) || ListedProduct(productId))
        return true;
    // Once for each product while the market lives: a new market may list another catalogue.
    static Ref<MarketManager> reportedIn;
    static std::set<std::string> reported;
    if (reportedIn != MarketManager::Instance())
    {
        reportedIn = MarketManager::Instance();
        reported.clear();
    }
    // `insert` yields true only for an id that is new to the set, so repeated polling from
    // `ArmWhenReady` logs each product once.
    if (reported.insert(productId).second)
    {
        const InvalidOperationException error("The market does not list the product " + productId);
        Debug::LogHandledException(HandledException(error, "An offer of " + productId + " is not sold"));
    }
    return false;
}

Task<> ArmWhenReady(OfferButton offer, CancellationToken token)
{
    constexpr float SpinnerSize = 56;
    // Done before any wait, so that a tap left from an earlier arming cannot fire while the
    // spinner turns.
    offer.button->OnClick.RemoveAll(offer.owner.Get());
    // The order matters: `IsForSale` reports a missing product, so it may run only after the
    // market is ready.
    const auto isForSale = [productId = offer.productId] { return IsMarketReady() && IsForSale(productId); };
    if (!isForSale())
    {
        offer.price->Owner()->SetActive(false);
        const Ref<SceneObject> spinner = Kit::Spinner(offer.price->Owner()->Parent(), SpinnerSize).Named("PriceWait");
        // Runs however the block is left, also on cancellation. The spinner is tested because it
        // may have been destroyed along with its panel.
        const OnLeave removeSpinner([spinner] {
            if (spinner)
                spinner->Destroy();
        });
        // A wait that outlived its panel would write to labels that are gone.
        co_await WaitUntil([button = offer.button, isForSale] { return !button || isForSale(); }, token);
    }
    // The wait also ends when the button is destroyed, so both references are tested again before
    // use.
    if (!offer.button || !offer.owner)
        co_return;

    offer.price->Owner()->SetActive(true);
    // The offer is for sale by now, so one without a listed product is a free one.
    if (const auto product = ListedProduct(offer.productId))
        offer.price->SetText(product->Formatter().FormatPriceAsLocalizedString());
    else
        Kit::SetText(offer.price, offer.freeText);
    offer.button->OnClick.Add(offer.owner.Get(), std::move(offer.onTap));
}

void Buy(const std::string& productId, const std::string& storeType, std::function<void()> onPurchased,
         std::function<void()> onFailed)
{
    DataManager::Get()->PurchaseProduct(
        productId, ToText(StoreOpenOrigin::Menu), storeType,
        [onPurchased = std::move(onPurchased)](const std::string&) { onPurchased(); },
        [onFailed = std::move(onFailed)](const std::string&) {
            // The events manager hears of the failure before the sale's own callback runs.
            DuriRadiDurozavEventsManager::Get()->OnProductPurchaseSucceedOrFailedPopup(false);
            onFailed();
        });
}

Task<> FlyOff(std::vector<Ref<SceneObject>> views, Ref<SceneObject> parent)
{
    constexpr float Dip = 10;
    constexpr float Rise = 200;
    // All views move before the first wait, so that those still queued no longer depend on their
    // old parent.
    for (const auto& view : views)
        view->SetParent(parent);
    for (const auto& view : views)
    {
        // Earlier views are awaited in this loop, and this one may have been destroyed meanwhile.
        if (!view)
            continue;
        const auto group = TryGetSpecifiedComponent<Ui::CanvasGroup>(view);
        const float y = view->LocalPosition().y;
        // Only the dip is awaited, so views start 0.05 seconds apart and the task ends while the
        // last ones still rise. From y 100 a view dips to 90 and then rises to 290.
        co_await Tweens::LocalMoveY(view, y - Dip, 0.05f);
        // The fade ends 0.4 seconds after the dip, before the rise completes at 0.5 and destroys
        // the view.
        Tweens::Fade(group, 0, 0.3f).SetDelay(0.1f);
        Tweens::LocalMoveY(view, y - Dip + Rise, 0.5f).OnComplete([view] { view->Destroy(); });
    }
}

}
