#pragma once

#include "engine/assets/data_asset.h"
#include "store/spender/monetization_categories.h"
#include "store/spender/user_category.h"

namespace Tumbletile
{

/// The keys of the packs that each class of spender sees, in order, in the compact and in the full store.
struct StoreOrderRules
{
    struct Lists
    {
        std::vector<std::string> compact;
        std::vector<std::string> full;
    };

    struct Variant
    {
        Lists nothing;
        Lists low;
        Lists high;
    };

    /// Only `c` is shown.
    Variant b;
    Variant c;

    void Fields(JsonFields& field);
};

/// The order of the store's packs.
class StoreOrder : public DataAsset
{
public:
    MonetizationCategories monetizationCategories;

    void SetStoreOrderRules(StoreOrderRules newRules) { _rules = std::move(newRules); }
    const std::vector<std::string>& GetStoreOrder(UserCategory category, bool isCompact) const;

    void Fields(JsonFields& field);

private:
    StoreOrderRules _rules;
};

}
