#pragma once

#include "engine/scene/component.h"
#include "kit/text.h"

namespace Tumbletile
{

/// The purchases of a sale whose buttons share one: a tap buys through `SalePurchase`, or grants an offer that names no
/// product at once. An offer whose product the market does not list is not sold. A tap before the market is ready does
/// nothing, as nothing may open the store's sheet later. One purchase at a time: a tap while one is under way, or after
/// one has gone through, is ignored until `Rearm`, so that no quick tap buys a second offer. A component of the sale's
/// controller.
class OfferPurchase final : public Component
{
public:
    struct Wiring
    {
        /// Names the sale in the purchase's analytics.
        std::string storeType;
        /// What the button of a free offer says.
        Kit::Text freeText;
    };

    explicit OfferPurchase(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The market's price for the product, the free text for an offer that names none, or nothing for a product that
    /// the market does not list. Needs a ready market.
    Kit::Text PriceOf(const std::string& productId) const;

    /// What a tap on an offer does. `onPurchased` grants its goods, in the frame in which the market reports the
    /// purchase, even if this component has gone by then. A failure tells the player, and lets them try again.
    void Buy(std::string productId, std::function<void()> onPurchased);

    /// Waiting for the purchase.
    bool IsBusy() const { return _state == State::Purchasing; }
    bool IsDone() const { return _state == State::Done; }

    /// Offers can be bought again, as when the sale begins anew or moves on to its next offer.
    void Rearm();

private:
    enum class State
    {
        Open,
        Purchasing,
        Done,
    };

    void Succeed(const std::function<void()>& onPurchased);

    Wiring _wiring;
    State _state = State::Open;
    /// Tells the answer of an abandoned purchase from that of the present one.
    int _attempt = 0;
};

}
