/*
 * Takes a sale's purchase from tap to grant, one at a time. `Buy` moves the state from open to
 * purchasing, and the market's answer moves it to done or back to open; a free offer goes straight
 * to done. `Rearm` opens it again at any point, and the attempt number keeps late answers from
 * changing the new state.
 */
#include "store/purchase/offer_purchase.h"

#include "foundation/logging/debug.h"
#include "store/market/product.h"
#include "store/weekly_sale/sale_purchase.h"

namespace Tumbletile
{

Kit::Text OfferPurchase::PriceOf(const std::string& productId) const
{
    if (const auto product = SalePurchase::ListedProduct(productId))
        return product->Formatter().FormatPriceAsLocalizedString();
    return SalePurchase::IsFree(productId) ? _wiring.freeText : Kit::Text();
}

void OfferPurchase::Buy(std::string productId, std::function<void()> onPurchased)
{
    if (_state != State::Open || !SalePurchase::IsMarketReady())
    {
        const char* const reason = _state == State::Open ? "the market is not ready"
                                   : IsDone()            ? "its purchase is done"
                                                         : "its purchase is under way";
        Debug::Log(Format("a tap on {0} was ignored, as {1}", productId, reason));
        return;
    }
    if (!SalePurchase::IsForSale(productId))
        return Debug::Log(Format("a tap on {0} was ignored, as the market does not list it", productId));
    if (SalePurchase::IsFree(productId))
        return Succeed(onPurchased);

    _state = State::Purchasing;
    const int attempt = ++_attempt;
    const auto isCurrent = [self = Ref(this), attempt] { return self && self->_attempt == attempt; };
    SalePurchase::Buy(
        productId, _wiring.storeType,
        [self = Ref(this), isCurrent, onPurchased] {
            // A late success still grants its goods, as the purchase went through. If attempt 3 is
            // pending and `Rearm` makes the number 4, its success runs `onPurchased` but leaves
            // the state open.
            if (isCurrent())
                self->Succeed(onPurchased);
            else
                onPurchased();
        },
        [self = Ref(this), isCurrent] {
            if (isCurrent())
                self->_state = State::Open;
        });
}

void OfferPurchase::Succeed(const std::function<void()>& onPurchased)
{
    // Set before the callback, so that a `Rearm` made inside it is not overwritten.
    _state = State::Done;
    onPurchased();
}

void OfferPurchase::Rearm()
{
    ++_attempt;
    _state = State::Open;
}

}
