/*
 * Plays the part of a store inside the process: products are described from a JSON listing, and
 * what the player has bought is kept in a stored account. Initialize registers products and
 * schedules FinishStart, which reports them and then delivers what is held. A purchase runs from
 * InitiatePurchase through Offer, the purchase sheet and Pay, and ends in Deliver or Fail, which
 * tell the listener. A deferred payment is first reported through Fail and delivered later by the
 * timer of ClearPaymentLater.
 */
#include "device/billing/billing.h"
#include "device/billing/purchase_sheet.h"
#include "device/later.h"
#include "device/settings.h"
#include "device/stored_record.h"
#include "engine/assets/json_asset.h"
#include "kit/text.h"
#include "runtime/base64.h"
#include "runtime/date_time.h"
#include "runtime/format.h"
#include "runtime/json_converters.h"

#include <algorithm>
#include <map>

namespace Tumbletile::Device
{

namespace
{

/// What the store's console would hold about the game's products.
struct Listing
{
    struct Entry
    {
        std::string title;
        Decimal price;
        /// How long a subscription lasts.
        int days = 0;

        void Fields(JsonFields& field)
        {
            field("title", title);
            field("price", price);
            field("days", days);
        }
    };

    std::string currency;
    std::string priceFormat;
    std::map<std::string, Entry> products;

    void Fields(JsonFields& field)
    {
        field("currency", currency);
        field("priceFormat", priceFormat);
        field("products", products);
    }
};

/// The player's account with the store.
struct Account
{
    struct Holding
    {
        std::string transactionId;
        // Set for subscriptions alone; without it the product is held for good.
        std::optional<DateTime> expiry;

        void Fields(JsonFields& field)
        {
            field("transactionId", transactionId);
            field("expiry", expiry);
        }
    };

    // Numbers the transactions, so it must not go down, or transaction ids would repeat.
    int charges = 0;
    // Keyed by product id. Consumables are not entered, and a subscription that has run out stays
    // until a new purchase overwrites it.
    std::map<std::string, Holding> holdings;
    /// The products whose payment has not cleared yet.
    std::vector<std::string> deferred;

    void Fields(JsonFields& field)
    {
        field("charges", charges);
        field("holdings", holdings);
        field("deferred", deferred);
    }
};

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// The receipt is Base64 over plain text: product "gems" with transaction TEST.000007 encodes
// "receipt/gems/TEST.000007".
BillingProduct WithReceipt(BillingProduct product, const std::string& transactionId)
{
    product.transactionId = transactionId;
    product.receipt = Base64::Encode("receipt/" + product.id + "/" + transactionId);
    return product;
}

// The callbacks given to Later and to the purchase sheet capture `this` as a plain pointer, so the
// object has to outlive them.
class LocalBilling final : public Billing
{
public:
    AppStore SelectedStore() const override { return AppStore::GooglePlay; }
    FailureDetails LastFailure() const override { return _lastFailure; }
    bool IsSubscribed(const std::string& productId) const override
    {
        // Charge gives an expiry to subscriptions alone, so a held non-consumable answers false
        // here.
        const auto holding = HoldingOf(productId);
        return holding && holding->expiry;
    }

    void Initialize(std::weak_ptr<IBillingListener> listener, std::vector<BillingProduct> products) override
    {
        _listener = std::move(listener);
        for (BillingProduct& product : products)
        {
            // The first description of an id wins; a repeat, in this list or in a later call, is
            // dropped.
            if (!Find(product.id))
                _products.push_back(Described(std::move(product)));
        }
        Later([this] { FinishStart(); }, Settings::Get("billing_start_seconds", 0.1f));
    }

    void InitiatePurchase(const std::string& productId) override
    {
        const BillingProduct* known = Find(productId);
        // The callback owns a copy, because a later Initialize can grow `_products` and invalidate
        // the pointer. An unknown id becomes a bare product with isAvailable false, which Offer
        // turns into ProductUnavailable when online.
        Later([this, product = known ? *known : BillingProduct{.id = productId}] { Offer(product); });
    }

    void RestoreTransactions(std::function<void(bool, const std::string&)> onRestored) override
    {
        Later([this, onRestored = std::move(onRestored)] {
            if (!_isStarted || !Settings::Online() || Settings::IsOn("billing_restore_fails"))
                return onRestored(false, "The store cannot be reached.");
            // The holdings go out before the answer, so the listener has heard of them all when
            // success is reported.
            DeliverHoldings();
            onRestored(true, "");
        });
    }

private:
    const BillingProduct* Find(const std::string& productId) const
    {
        const auto product = std::ranges::find(_products, productId, &BillingProduct::id);
        return product == _products.end() ? nullptr : &*product;
    }

    BillingProduct Described(BillingProduct product) const
    {
        const auto entry = _listing.products.find(product.id);
        // An unlisted or switched-off product goes back as it came, with isAvailable still false
        // unless the caller set it.
        if (entry == _listing.products.end() ||
            Contains(Settings::Get<std::vector<std::string>>("billing_unavailable", {}), product.id))
            return product;

        // These names bind by position, so they must follow the order of the fields in Entry.
        const auto& [title, price, days] = entry->second;
        product.isAvailable = true;
        product.title = Localized("product_" + product.id, title).Resolve();
        product.description = (days > 0 ? Localized("billing_lasts", "Lasts {0} days, and is not renewed").With(days)
                                        : Localized("billing_once", "One-time purchase"))
                                  .Resolve();
        product.price = price;
        product.priceText = Format(_listing.priceFormat, price.ToString("F2"));
        product.isoCurrencyCode = _listing.currency;
        return product;
    }

    /// Nothing for a subscription that has run out.
    std::optional<Account::Holding> HoldingOf(const std::string& productId) const
    {
        const Account account = _account.Get();
        const auto holding = account.holdings.find(productId);
        // At the very instant of its expiry a subscription already counts as over.
        if (holding == account.holdings.end() ||
            (holding->second.expiry && *holding->second.expiry <= DateTime::UtcNow()))
            return std::nullopt;
        return holding->second;
    }

    BillingProduct AsHeld(const BillingProduct& product) const
    {
        const auto holding = HoldingOf(product.id);
        return holding ? WithReceipt(product, holding->transactionId) : product;
    }

    void FinishStart()
    {
        const auto listener = _listener.lock();
        if (!listener)
            return;
        if (Settings::IsOn("billing_start_fails"))
            return listener->OnInitializeFailed("PurchasingUnavailable", "The billing service is switched off.");

        // Stays false after a failed start or when the listener is gone, and RestoreTransactions
        // then answers with a failure.
        _isStarted = true;
        std::vector<BillingProduct> products;
        for (const BillingProduct& product : _products)
            products.push_back(AsHeld(product));
        // The listener gets the product list first, so that each delivery that follows concerns a
        // product it has been told about.
        listener->OnInitialized(products);
        DeliverHoldings();
        // The account stores no time for a deferred payment, so each one waits the full delay
        // again after a start.
        for (const std::string& productId : _account.Get().deferred)
            ClearPaymentLater(productId);
    }

    void DeliverHoldings() const
    {
        for (const BillingProduct& product : _products)
        {
            if (HoldingOf(product.id))
                Deliver(AsHeld(product));
        }
    }

    void Offer(const BillingProduct& product)
    {
        if (!Settings::Online())
            return Fail(product, BillingFailure::PurchasingUnavailable);
        if (!product.isAvailable)
            return Fail(product, BillingFailure::ProductUnavailable);
        // A held product is reported with its transaction id and receipt. Consumables pass this
        // check, since they leave no holding.
        if (HoldingOf(product.id))
            return Fail(AsHeld(product), BillingFailure::DuplicateTransaction);
        if (Contains(_account.Get().deferred, product.id))
            return Fail(product, BillingFailure::ExistingPurchasePending);

        // Both buttons go through Later, so the outcome reaches the listener in a callback of its
        // own and not inside the click. The sheet shows a fresh description, while Pay receives
        // the product as it was offered.
        ShowPurchaseSheet(
            Described(product), [this, product] { Later([this, product] { Pay(product); }); },
            [this, product] { Later([this, product] { Fail(product, BillingFailure::UserCancelled); }); });
    }

    void Pay(const BillingProduct& product)
    {
        // A forced failure takes precedence over a deferred payment. For DuplicateTransaction the
        // charge is really made first, so the failed product carries a transaction id and a
        // receipt, and anything but a consumable is then held.
        if (const auto failure = Settings::Get<std::optional<BillingFailure>>("billing_failure", {}))
            return Fail(*failure == BillingFailure::DuplicateTransaction ? Charge(product) : product, *failure);
        if (!Settings::IsOn("billing_deferred"))
            return Deliver(Charge(product));

        // While the id is in this list, Offer refuses another purchase of the same product.
        _account.Update([&](Account& account) { account.deferred.push_back(product.id); });
        ClearPaymentLater(product.id);
        Fail(product, BillingFailure::ExistingPurchasePending);
    }

    void ClearPaymentLater(const std::string& productId)
    {
        const auto clear = [this, productId] {
            const BillingProduct* product = Find(productId);
            // The entry stays deferred in this case, and the next FinishStart schedules it again.
            if (!product || !product->isAvailable)
                return;
            _account.Update([&](Account& account) { std::erase(account.deferred, productId); });
            BillingProduct cleared = Charge(*product);
            // Set on the charged copy only, so the entry in `_products` keeps the flag as it was.
            cleared.clearsPendingPayment = true;
            Deliver(cleared);
        };
        Later(clear, Settings::Get("billing_deferred_seconds", 30.0f));
    }

    /// The caller tells the listener in the same frame, so the charge and the game's grant share one commit.
    BillingProduct Charge(const BillingProduct& product)
    {
        std::string transactionId;
        _account.Update([&](Account& account) {
            // The counter rises before it is used: the first charge gives TEST.000001, the second
            // TEST.000002.
            transactionId = Format("TEST.{0:D6}", ++account.charges);
            // With no holding written, a consumable can be bought again and is not delivered by a
            // restore.
            if (product.type == BillingProductType::Consumable)
                return;
            Account::Holding holding{transactionId, std::nullopt};
            // The term runs from the moment of the charge: with 7 days, a charge on 1 March at
            // 10:00 UTC expires on 8 March at 10:00. The lookup throws for an unlisted product, so
            // callers check isAvailable first.
            if (product.type == BillingProductType::Subscription)
                holding.expiry = DateTime::UtcNow().AddDays(_listing.products.at(product.id).days);
            account.holdings[product.id] = holding;
        });
        return WithReceipt(product, transactionId);
    }

    void Deliver(const BillingProduct& product) const
    {
        if (const auto listener = _listener.lock())
            listener->ProcessPurchase(product);
    }

    void Fail(const BillingProduct& product, BillingFailure reason)
    {
        // Recorded before the listener is called, so that LastFailure already describes this
        // failure inside OnPurchaseFailed.
        _lastFailure = {.errorCode = ToText(reason), .message = "The purchase of " + product.id + " was not made."};
        if (const auto listener = _listener.lock())
            listener->OnPurchaseFailed(product, reason);
    }

    const Listing _listing = Assets::Load<Listing>("config/store/billing_listing.json");
    StoredRecord<Account> _account{"billing"};
    std::weak_ptr<IBillingListener> _listener;
    std::vector<BillingProduct> _products;
    FailureDetails _lastFailure;
    bool _isStarted = false;
};

}

std::unique_ptr<Billing> Billing::MakeLocal()
{
    return std::make_unique<LocalBilling>();
}

}
