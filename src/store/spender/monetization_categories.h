/*
 * Keeps a set of hint and meteor shower prices that can be replaced and passed through JSON,
 * beside static getters that answer with constants. The setters change only the stored rules, so
 * nothing they do reaches the getters. The rules travel inside the store order's record.
 */
#pragma once

#include "runtime/enum_names.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

enum class MonetizationCategory
{
    Old,
    New,
    NewWithRemoveAds,
};
// Repeats the enumerators by hand, so a value added above must be added here too.
TUMBLETILE_ENUM_NAMES(MonetizationCategory, Old, New, NewWithRemoveAds);

struct MonetizationCategoriesRules
{
    MonetizationCategory monetizationCategory = MonetizationCategory::Old;
    int randomHintCost = 100;
    int randomHintReward = 3;
    int randomHintRewardFromAds = 1;
    int pickHintCost = 200;
    int pickHintReward = 3;
    int pickHintRewardFromAds = 1;
    int meteorShowerCost = 300;
    int meteorShowerReward = 3;
    int meteorShowerRewardFromAds = 1;

    // The strings are the names in the JSON, so a member can be renamed freely but its key cannot
    // without losing touch with existing data.
    void Fields(JsonFields& field)
    {
        field("monetizationCategory", monetizationCategory);
        field("randomHintCost", randomHintCost);
        field("randomHintReward", randomHintReward);
        field("randomHintRewardFromAds", randomHintRewardFromAds);
        field("pickHintCost", pickHintCost);
        field("pickHintReward", pickHintReward);
        field("pickHintRewardFromAds", pickHintRewardFromAds);
        field("meteorShowerCost", meteorShowerCost);
        field("meteorShowerReward", meteorShowerReward);
        field("meteorShowerRewardFromAds", meteorShowerRewardFromAds);
    }
};

/// Prices by monetization category, which the store order carries. The rules have no effect: every player is in the
/// newest category, and power-ups are priced in config/goods/prices.json.
class MonetizationCategories
{
public:
    // Replaces the category along with the prices, so a category set earlier is lost; set it after
    // the rules.
    void SetMonetizationRules(MonetizationCategoriesRules newRules) { _rules = newRules; }
    void SetMonetizationCategory(MonetizationCategory category) { _rules.monetizationCategory = category; }

    static MonetizationCategory GetMonetizationCategory() { return MonetizationCategory::NewWithRemoveAds; }
    static int GetPowerUpCost() { return 0; }
    static int GetPowerUpReward() { return 0; }
    static int GetPowerUpRewardFromAds() { return 0; }

    // Seen from the store order, a price lies under monetizationCategories, then
    // m_RulesForMonetization, then its own key.
    void Fields(JsonFields& field) { field("m_RulesForMonetization", _rules); }

private:
    MonetizationCategoriesRules _rules;
};

}
