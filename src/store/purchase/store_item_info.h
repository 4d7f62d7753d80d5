#pragma once

#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

namespace StoreSystem
{
struct Product;
}

/// One pack of the store, and its goods.
struct StoreItemInfo
{
    /// The pack's key.
    std::string productName = {};
    std::string productId = {};
    int coins = 0;
    int powerup1 = 0;
    int powerup2 = 0;
    int powerup3 = 0;
    int powerup4 = 0;
    int booster1 = 0;
    int booster2 = 0;
    /// In minutes.
    int unlimitedBooster1 = 0;
    int unlimitedBooster2 = 0;
    /// Hours of unlimited lives.
    int lives = 0;
    std::string price = {};

    /// Takes the id, and the counts that the product lists.
    void FillFrom(const StoreSystem::Product& product);

    /// Adds the goods to the meta-game's. Pass false when the caller animates the coin counter.
    void GrantBoughtItemsToUser(bool notifyCoins) const;

    /// The goods that fly to their counters, which unlimited time does not.
    RewardList CompileBaseRewardsList() const;
};

/// False when the product holds lives or boosters and this edition has none.
bool HasUseForAllOf(const StoreSystem::Product& product);

/// The beginner's bundle is sold once.
namespace BeginnerBundle
{

constexpr const char* Key = "beginner";

bool WasBought();
/// Stores the purchase and returns true, if the product is such a bundle.
bool RecordPurchase(std::string_view productId);

}

}
