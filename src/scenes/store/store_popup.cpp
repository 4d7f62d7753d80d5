/*
 * Fills the store's list with packs that the market can sell now, and grants what the player buys.
 * SetupStore rebuilds prices, visibility and order, and is reached at an opening, when the market
 * gets ready and after restores. A tap goes through TryToPurchase, which carries a pointer to the
 * method that will grant the goods, so ordinary packs and remove-ads packs share one route until
 * the purchase succeeds. The origin and the compact flag of the last opening steer the order of
 * the packs, the purchase report and what follows a purchase.
 */
#include "scenes/store/store_popup.h"

#include "device/network.h"
#include "engine/render/screen.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/rewards_screen_origin.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/native/native.h"
#include "runtime/main_thread.h"
#include "runtime/strings.h"
#include "scenes/interfaces/store_popup_handler.h"
#include "scenes/store/no_ads_store_item.h"
#include "store/catalogue/store.h"
#include "store/catalogue/store_utility.h"
#include "store/market/market_manager.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/no_ads/no_ads_sale_items.h"
#include "store/spender/store_order.h"
#include "store/spender/user_profile.h"

namespace Tumbletile
{

namespace
{

/// The place of the first entry that contains the key; past the end when none does.
int RankOf(const std::vector<std::string>& order, std::string_view key)
{
    // An entry may hold more text than the key. A key that is not found gives the size of the
    // order: with five entries the result is 5, which OrderStore takes as not listed.
    const auto entry = std::ranges::find_if(order, [key](const auto& each) { return Strings::Contains(each, key); });
    return static_cast<int>(entry - order.begin());
}

bool IsBeginnerBundleWithdrawn()
{
    return BeginnerBundle::WasBought() || UserProfile::Instance()->GetUserCategory() == UserCategory::HighSpender;
}

}

// Must run before the first SetupView, because SetupStore finds packs only through the map that is
// filled here.
void StorePopup::Initialize(Ref<IStorePopupHandler> handler)
{
    _handler = std::move(handler);
    for (const auto& child : _ui.productsContent->Children())
    {
        // When two packs share a product name, emplace keeps the first.
        if (const auto pack = child->Get<StoreItem>())
            _storeItems.emplace(pack->itemInfo.productName, pack);
    }
    // Before the catalogue is ready this shows the unavailable notice, and FollowMarket fills the
    // page later.
    if (_ui.isMenuStore)
        SetupView(StoreOpenOrigin::Menu, false, false);
    if (_ui.moreButton)
        _ui.moreButton->OnClick.Add(this, &StorePopup::Expand);
    // Not a routine, which would stop while the host is closed.
    FollowMarket().Forget();
}

Task<> StorePopup::FollowMarket()
{
    // The popup can be gone when the wait ends, so this reference is tested before any member is
    // used.
    const Ref<StorePopup> self = this;
    co_await StoreUtility::WaitForCatalogue();
    if (!self)
        co_return;
    IMarket& market = *MarketManager::Instance()->Market();
    market.OnMarketReady.Add(this, &StorePopup::SetupStore);
    market.OnRestoreProductsSuccess.Add(this, &StorePopup::SetupStore);
    market.OnPurchasedProductSuccess.Add(this, [this](const Purchase&, bool isRestore) {
        // A deferred payment can withdraw its pack, once the listeners after this one have granted it.
        if (isRestore)
            MainThread::Post([self = Ref(this)] {
                // The posted call runs later, so the popup has to be tested again.
                if (self)
                    self->SetupStore();
            });
    });
    // Covers a market that was ready before the handlers were added.
    SetupStore();
}

bool StorePopup::CheckIfStoreAvailable()
{
    return Device::InternetReachability() != Device::NetworkReachability::NotReachable && StoreUtility::IsReady();
}

// The list.

void StorePopup::SetupView(StoreOpenOrigin origin, bool isCompact, bool isExpand)
{
    _origin = origin;
    // Expanding wins over compact: Expand passes true for both, which gives false here, so the
    // full order is used and the more button hides.
    _isCompact = isCompact && !isExpand;
    _ui.masterObject->SetActive(true);
    if (_ui.moreButton)
        _ui.moreButton->Owner()->SetActive(_isCompact);
    SetupStore();
    SetupSize();
    // Leftover scrolling would carry the list away from the position set next.
    _ui.scrollRect->StopMovement();
    _ui.scrollRect->SetVerticalNormalizedPosition(1);
}

void StorePopup::Expand()
{
    SetupView(_origin, true, true);
}

void StorePopup::SetupSize() const
{
    // Width over height: 1080 by 1920 gives 0.56 and counts as short, 1080 by 2400 gives 0.45 and
    // does not.
    const bool isShortPhone = Screen::Size().x / Screen::Size().y > 0.5f && !Native::IsTablet();
    _ui.productsContent->SetLocalScale(_isCompact && isShortPhone ? _ui.compactShortSize : 1);
}

void StorePopup::SetupStore()
{
    const bool isAvailable = CheckIfStoreAvailable();
    _ui.unavailablePopup->SetActive(!isAvailable);
    _ui.scrollRect->Owner()->SetActive(isAvailable);
    // The packs keep their old state behind the hidden list until the next call that finds the
    // store available.
    if (!isAvailable)
        return;

    // Hiding all packs first keeps a pack hidden when its product is no longer on the market.
    for (const auto& [key, pack] : _storeItems)
        pack->Owner()->SetActive(false);
    std::vector<Ref<StoreItem>> onSale;
    for (const auto& product : MarketManager::ReadyMarket()->AvailableProducts())
    {
        const auto pack = _storeItems.find(ProductKey(product->productId));
        // Of several products with one key, the pack sells the first that suits this edition.
        if (pack == _storeItems.end() || std::ranges::count(onSale, pack->second) > 0)
            continue;
        // A refused product is not recorded, so a later one with the same key can still take the
        // pack.
        if (SetupPack(*pack->second, product->productId, &StorePopup::OnPurchasedProduct))
            onSale.push_back(pack->second);
    }

    const auto& order =
        GameConfiguration::Get().storeOrder->GetStoreOrder(UserProfile::Instance()->GetUserCategory(), _isCompact);
    // The three steps from here depend on their order: the ads group is placed into the finished
    // list, and the more button goes behind whatever was moved to the end.
    OrderStore(onSale, order);
    SetupAdsPackages(order);
    if (_ui.moreButton)
        _ui.moreButton->Owner()->SetAsLastSibling();
}

// Joins the catalogue's goods with the market's offer for one product. Success leaves the pack's
// visibility to the caller, while failure hides the pack.
bool StorePopup::SetupPack(StoreItem& pack, const std::string& productId, Grant onPurchased)
{
    const StoreSystem::Product* goods = StoreUtility::FindProduct(productId);
    const auto offer = FindProduct(MarketManager::ReadyMarket()->AvailableProducts(), productId);
    if (!goods || !offer || !HasUseForAllOf(*goods))
    {
        pack.Owner()->SetActive(false);
        return false;
    }
    pack.itemInfo.FillFrom(*goods);
    pack.itemInfo.price = offer->Formatter().FormatPriceAsLocalizedString();
    pack.SetupView([this, onPurchased](const std::string& id) { TryToPurchase(id, onPurchased); });
    return true;
}

// Ranks the packs by the order and numbers their places without gaps. With four entries and packs
// of rank 0, 2 and 4, the places are 0, 1 and 2, and the last pack is hidden because 4 is not
// below 4.
void StorePopup::OrderStore(const std::vector<Ref<StoreItem>>& packs, const std::vector<std::string>& order) const
{
    // A multimap keeps packs of equal rank in the sequence in which they were added.
    std::multimap<int, Ref<StoreItem>> ranked;
    for (const auto& pack : packs)
        ranked.emplace(RankOf(order, pack->itemInfo.productName), pack);

    int place = 0;
    for (const auto& [rank, pack] : ranked)
    {
        const bool isWithdrawn = pack->itemInfo.productName == BeginnerBundle::Key && IsBeginnerBundleWithdrawn();
        pack->Owner()->SetSiblingIndex(place++);
        pack->Owner()->SetActive(rank < std::ssize(order) && !isWithdrawn);
    }
}

void StorePopup::SetupAdsPackages(const std::vector<std::string>& order)
{
    bool isAnyOnSale = false;
    // The operator does not short-circuit, so the second pack is set up even when the first is on
    // sale.
    for (const auto& pack : {_ui.adsCoinsItem, _ui.adsItem})
        isAnyOnSale |= SetupPack(*pack, pack->OfferedProductId(), &StorePopup::OnPurchaseAd);
    const bool shows = isAnyOnSale && !_isCompact && !NoAdsController::AreAdsBought();
    _ui.adsPackages->SetActive(shows);
    if (!shows)
        return;

    // The group stands between the bundles and the coins.
    _ui.adsPackages->SetAsLastSibling();
    // Each coin pack moves to the end in turn, which keeps their sequence: a bundle, coins A and
    // coins B become the bundle, the group, coins A, coins B.
    for (const std::string& entry : order)
    {
        if (Strings::Contains(entry, "coins") && _storeItems.contains(entry))
            _storeItems.at(entry)->Owner()->SetAsLastSibling();
    }
}

// Purchases.

void StorePopup::TryToPurchase(const std::string& productId, Grant onPurchased)
{
    DataManager::Get()->PurchaseProduct(
        productId, ToText(_origin), _isCompact ? "compact" : "full",
        [self = Ref(this), onPurchased](const std::string& id) { std::invoke(onPurchased, *self, id); },
        [](const std::string&) { DuriRadiDurozavEventsManager::Get()->OnProductPurchaseSucceedOrFailedPopup(false); });
}

// Records and grants first, saves next, and only then touches popups. From the menu or the results
// the rewards are animated after the success popup closes; from elsewhere the store closes at
// once.
void StorePopup::OnPurchasedProduct(const std::string& productId)
{
    const std::string key = ProductKey(productId);
    const Ref<StoreItem> pack = _storeItems.contains(key) ? _storeItems.at(key) : nullptr;
    // The record comes first in the condition, so it is made even when no pack matches the
    // product.
    if (BeginnerBundle::RecordPurchase(productId) && pack)
        pack->Owner()->SetActive(false);

    const bool animates = _origin == StoreOpenOrigin::Menu || _origin == StoreOpenOrigin::ResultsScreen;
    // The argument is true only when no animation follows and no level is active.
    if (pack)
        pack->itemInfo.GrantBoughtItemsToUser(!animates && !DataManager::Get()->LevelIsActive());
    else
        Log::Warning("Store item " + key + " does not exist in dictionary");
    Prefs::Save();
    if (NoAdsController::AreAdsBought())
        _ui.adsPackages->SetActive(false);

    const auto events = DuriRadiDurozavEventsManager::Get();
    if (animates && pack)
    {
        // Origin and rewards are copied, because the store may be set up anew before the success
        // popup closes.
        const auto onClosed = [self = Ref(this), origin = _origin, rewards = pack->itemInfo.CompileBaseRewardsList()] {
            self->AnimateRewards(origin, rewards);
        };
        events->OnProductPurchaseSucceedOrFailedPopupCallback(onClosed, true);
        return;
    }
    _handler->CloseStorePopup({});
    events->OnProductPurchaseSucceedOrFailedPopup(true);
}

void StorePopup::AnimateRewards(StoreOpenOrigin origin, const RewardList& rewards) const
{
    // The flight gives the input back.
    if (GameFeatures::BottomNavigationEnabled())
        DuriRadiDurozavEventsManager::Get()->OnDisableInput();
    // Only the menu and the results screen lead here, so whatever is not the menu is the results.
    const auto screen = origin == StoreOpenOrigin::Menu ? RewardsScreenOrigin::Home : RewardsScreenOrigin::Results;
    // The callback holds copies and not the popup, which is closing by then.
    _handler->CloseStorePopup(
        [rewards, screen] { DuriRadiDurozavView::Get()->AnimateRewards(rewards, screen).Forget(); });
}

// Unlike OnPurchasedProduct, this leaves the store open and hides both remove-ads packs with their
// group.
void StorePopup::OnPurchaseAd(const std::string& productId)
{
    NoAdsController::Get()->Completed();
    // Only this product brings items along; the other remove-ads pack grants none here.
    const SaleItem& bundle = GameConfiguration::Get().noAdsSaleItems->noAdWithCoins;
    if (productId == bundle.productId)
        DataManager::Get()->UpdateUserInventoryFromRewards(bundle.items, true);
    _ui.adsPackages->SetActive(false);
    DuriRadiDurozavEventsManager::Get()->OnProductPurchaseSucceedOrFailedPopup(true);
}

}
