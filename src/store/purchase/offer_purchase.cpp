#include "store/purchase/offer_purchase.h"

#include "engine/scene/waits.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "kit/labels.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "scenes/store/store_open_origin.h"
#include "store/market/market_manager.h"

namespace Tumbletile
{

namespace
{

bool MarketIsReady()
{
    return MarketManager::ReadyMarket() != nullptr;
}

}

Kit::Text OfferPurchase::PriceOf(const std::string& productId) const
{
    if (const auto product = MarketManager::Instance()->Market()->FindMlProductInfo(productId))
        return product->Formatter().FormatPriceAsLocalizedString();
    return _wiring.freeText;
}

Task<> OfferPurchase::ShowPrice(Ref<Ui::Label> label, std::string productId) const
{
    label->Owner()->SetActive(false);
    co_await WaitUntil(MarketIsReady);
    Kit::SetText(label, PriceOf(productId));
    label->Owner()->SetActive(true);
}

void OfferPurchase::Buy(std::string productId, std::function<void()> onPurchased)
{
    if (_state != State::Open)
    {
        Debug::Log(
            Format("a tap on {0} was ignored, as its purchase is {1}", productId, IsDone() ? "done" : "under way"));
        return;
    }
    _state = State::Waiting;
    StartRoutine(BuyWhenReady(std::move(productId), std::move(onPurchased)));
}

Task<> OfferPurchase::BuyWhenReady(std::string productId, std::function<void()> onPurchased)
{
    // Stopped before the purchase was asked for, the offer can be tapped again.
    struct Reopen
    {
        OfferPurchase& purchase;
        ~Reopen()
        {
            if (purchase._state == State::Waiting)
                purchase._state = State::Open;
        }
    } reopen{*this};

    co_await WaitUntil(MarketIsReady);
    if (!MarketManager::ReadyMarket()->FindMlProductInfo(productId))
    {
        Succeed(onPurchased);
        co_return;
    }

    _state = State::Purchasing;
    const int attempt = ++_attempt;
    const auto isCurrent = [self = Ref(this), attempt] { return self && self->_attempt == attempt; };
    DataManager::Get()->PurchaseProduct(
        productId, ToText(StoreOpenOrigin::Menu), _wiring.storeType,
        [self = Ref(this), isCurrent, onPurchased](const std::string&) {
            if (isCurrent())
                self->Succeed(onPurchased);
            else
                onPurchased();
        },
        [self = Ref(this), isCurrent](const std::string&) {
            if (isCurrent())
                self->_state = State::Open;
            DuriRadiDurozavEventsManager::Get()->OnProductPurchaseSucceedOrFailedPopup(false);
        });
}

void OfferPurchase::Succeed(const std::function<void()>& onPurchased)
{
    _state = State::Done;
    onPurchased();
}

void OfferPurchase::Rearm()
{
    ++_attempt;
    _state = State::Open;
}

}
