/*
 * Translates a store product's items into counts, and those into goods for the player. One table,
 * `Goods`, links each catalogue id to its field and its inventory key, and filling, granting,
 * listing and checking all go through it, so a new kind of good needs a row there. A separate
 * stored flag remembers the beginner bundle.
 */
#include "store/purchase/store_item_info.h"

#include "engine/storage/prefs.h"
#include "metagame/config/game_features.h"
#include "metagame/hub/data_manager.h"
#include "runtime/strings.h"
#include "store/catalogue/catalogue.h"
#include "store/market/product.h"

#include <array>

namespace Tumbletile
{

namespace
{

using namespace ConstantsDEZ;

// Ties a catalogue id to the `StoreItemInfo` field that holds its count, through a pointer to
// member, so that loops can reach each field by row.
struct Good
{
    std::string_view catalogueId;
    int StoreItemInfo::* count;
    std::string_view goodsKey;
    /// Zero for goods that are counted.
    int minutesPerCount = 0;
};

// A booster's key stands in two rows, once counted and once timed. One count of lives is 60
// minutes, so a count of 2 grants 120.
constexpr std::array<Good, 10> Goods = {{
    {"coins", &StoreItemInfo::coins, COINS_KEY},
    {"powerup1", &StoreItemInfo::powerup1, POWERUP1_KEY},
    {"powerup2", &StoreItemInfo::powerup2, POWERUP2_KEY},
    {"powerup3", &StoreItemInfo::powerup3, POWERUP3_KEY},
    {"powerup4", &StoreItemInfo::powerup4, FREEZE_KEY},
    {"booster1", &StoreItemInfo::booster1, BOOSTER1_KEY},
    {"booster2", &StoreItemInfo::booster2, BOOSTER2_KEY},
    {"unlimitedBooster1", &StoreItemInfo::unlimitedBooster1, BOOSTER1_KEY, 1},
    {"unlimitedBooster2", &StoreItemInfo::unlimitedBooster2, BOOSTER2_KEY, 1},
    {"lives", &StoreItemInfo::lives, LIVES_KEY, 60},
}};

constexpr const char* BeginnerBundleBoughtKey = "BeginnerBundleHasBeenBought";

bool IsInThisEdition(std::string_view goodsKey)
{
    if (goodsKey == BOOSTER1_KEY || goodsKey == BOOSTER2_KEY)
        return GameFeatures::BoosterPanelEnabled();
    return goodsKey != LIVES_KEY || GameFeatures::LivesEnabled();
}

}

void StoreItemInfo::FillFrom(const StoreSystem::Product& product)
{
    productId = product.productId;
    for (const MainLib::ItemConfig& item : product.items)
    {
        // Items with an unknown id are skipped. Fields that the product does not name keep their
        // value, and an id listed twice keeps its last count.
        if (const auto good = std::ranges::find(Goods, item.itemId, &Good::catalogueId); good != Goods.end())
            this->*good->count = item.count;
    }
}

void StoreItemInfo::GrantBoughtItemsToUser(bool notifyCoins) const
{
    const auto hub = DataManager::Get();
    for (const Good& good : Goods)
    {
        const int count = this->*good.count;
        if (good.minutesPerCount > 0)
            hub->BuyUnlimitedItemFromStore(good.goodsKey, count * good.minutesPerCount, true);
        else
            hub->BuyItemFromStore(good.goodsKey, count, notifyCoins || good.goodsKey != COINS_KEY);
    }
}

RewardList StoreItemInfo::CompileBaseRewardsList() const
{
    RewardList rewards;
    for (const Good& good : Goods)
    {
        // Timed goods and zero counts are left out of the list, so it can be shorter than what is
        // granted.
        if (good.minutesPerCount == 0 && this->*good.count != 0)
            rewards.push_back(BaseReward::Counted(std::string(good.goodsKey), this->*good.count));
    }
    return rewards;
}

bool HasUseForAllOf(const StoreSystem::Product& product)
{
    return std::ranges::all_of(product.items, [](const MainLib::ItemConfig& item) {
        const auto good = std::ranges::find(Goods, item.itemId, &Good::catalogueId);
        // Unknown ids and zero counts do not rule a product out; only a known good whose feature
        // is off does. A product with no items passes.
        return good == Goods.end() || item.count == 0 || IsInThisEdition(good->goodsKey);
    });
}

bool BeginnerBundle::WasBought()
{
    return Prefs::GetInt(BeginnerBundleBoughtKey) != 0;
}

bool BeginnerBundle::RecordPurchase(std::string_view productId)
{
    // Other products return before the write, so they never clear the flag.
    if (!Strings::Contains(ProductKey(productId), Key))
        return false;
    Prefs::SetInt(BeginnerBundleBoughtKey, 1);
    return true;
}

}
