#include "store/purchase/unclaimed_purchases.h"

#include "challenges/core/sale_item.h"
#include "engine/storage/prefs.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "runtime/json.h"
#include "store/catalogue/catalogue.h"
#include "store/catalogue/store_utility.h"
#include "store/market/market_manager.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/no_ads/no_ads_sale_items.h"
#include "store/purchase/store_item_info.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Tumbletile::UnclaimedPurchases
{

namespace
{

constexpr const char* GrantedCountKey = "GrantedPurchasesCount";
/// The product ids of sales' offers that have been paid for and wait for their sale, as a JSON list.
constexpr const char* WaitingOffersKey = "UnclaimedSaleOffers";

/// In place of a count: whatever the log holds by the next grant has been granted before.
constexpr int AllThatIsLogged = -1;

using Entries = std::span<const MarketMementoHolder::Memento>;

Entries LifetimeLog()
{
    return MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases();
}

/// Never more than the log holds, which may have been lost since.
int GrantedCount()
{
    const int logged = static_cast<int>(LifetimeLog().size());
    const int stored = Prefs::GetInt(GrantedCountKey, logged);
    return stored < 0 ? logged : std::min(stored, logged);
}

void CountAllAsGranted()
{
    Prefs::SetInt(GrantedCountKey, static_cast<int>(LifetimeLog().size()));
}

std::vector<Ref<ISaleOffers>>& Sales()
{
    static std::vector<Ref<ISaleOffers>> sales;
    return sales;
}

template <class List>
bool Lists(const AssetLink<DataAsset>& link, const std::string& productId)
{
    const auto list = link.As<List>();
    return list && std::ranges::find(list->SaleItems, productId, &SaleItem::productId) != list->SaleItems.end();
}

/// Whether the product is an offer of the puzzle, pick-one or endless sale of this edition.
bool IsSaleOffer(const std::string& productId)
{
    const GameConfiguration& game = GameConfiguration::Get();
    return Lists<PuzzleSaleItemProperties>(game.puzzleSaleSaleItems, productId) ||
           Lists<PickOneSaleItemProperties>(game.pickOneSaleSaleItems, productId) ||
           Lists<SaleItemProperties>(game.endlessSaleSaleItems, productId);
}

std::vector<std::string> WaitingOffers()
{
    std::vector<std::string> waiting;
    try
    {
        const Json stored = Json::Parse(Prefs::GetString(WaitingOffersKey, "[]"));
        for (const Json& item : stored.Items())
            waiting.push_back(item.AsString());
    }
    catch (const Exception&)
    {
        // A damaged list has nothing that can be told apart; what it held is lost rather than granted twice.
    }
    return waiting;
}

void StoreWaitingOffers(const std::vector<std::string>& waiting)
{
    if (waiting.empty())
        return Prefs::DeleteKey(WaitingOffersKey);
    Json list = Json::Array();
    for (const std::string& productId : waiting)
        list.Add(Json(productId));
    Prefs::SetString(WaitingOffersKey, list.ToString());
}

/// Hands each waiting offer to the sale that owns it, if that sale is there.
void GrantWaitingOffers()
{
    std::vector<std::string> waiting = WaitingOffers();
    const auto granted = [](const std::string& productId) {
        return std::ranges::any_of(
            Sales(), [&](const Ref<ISaleOffers>& sale) { return sale && sale->GrantUnclaimedOffer(productId); });
    };
    const auto left = std::ranges::remove_if(waiting, granted);
    if (left.empty())
        return;
    waiting.erase(left.begin(), left.end());
    StoreWaitingOffers(waiting);
}

void GrantGoodsOf(const std::string& productId)
{
    const SaleItem& noAdsBundle = GameConfiguration::Get().noAdsSaleItems->noAdWithCoins;
    if (productId == noAdsBundle.productId)
    {
        DataManager::Get()->UpdateUserInventoryFromRewards(noAdsBundle.items, true);
    }
    else if (const StoreSystem::Product* product = StoreUtility::FindProduct(productId))
    {
        StoreItemInfo pack;
        pack.FillFrom(*product);
        pack.GrantBoughtItemsToUser(true);
        BeginnerBundle::RecordPurchase(productId);
    }

    if (const auto offer = NoAdsController::Get(); offer && NoAdsController::AreAdsBought())
        offer->Completed();
}

}

void StartCounting()
{
    // A lost log fills again with what the store restores, whose goods the player has had already.
    const int stored = Prefs::GetInt(GrantedCountKey);
    const bool isLogLost = stored == AllThatIsLogged || stored > std::ssize(LifetimeLog());
    Prefs::SetInt(GrantedCountKey, isLogLost ? AllThatIsLogged : GrantedCount());
}

void Grant()
{
    const Entries unclaimed = LifetimeLog().subspan(GrantedCount());
    CountAllAsGranted();
    std::vector<std::string> waiting = WaitingOffers();
    for (const auto& entry : unclaimed)
    {
        if (IsSaleOffer(entry.purchase.productId))
            waiting.push_back(entry.purchase.productId);
        else
            GrantGoodsOf(entry.purchase.productId);
    }
    StoreWaitingOffers(waiting);
    GrantWaitingOffers();
}

void LeaveToBuyer()
{
    CountAllAsGranted();
}

void AddSale(Ref<ISaleOffers> sale)
{
    std::erase_if(Sales(), [](const Ref<ISaleOffers>& known) { return !known; });
    Sales().push_back(std::move(sale));
    GrantWaitingOffers();
}

}
