/*
 * Picks the list of pack keys for a class of spender and a store layout, and maps the lists to
 * JSON.
 */
#include "store/spender/store_order.h"

namespace Tumbletile
{

void StoreOrderRules::Fields(JsonFields& field)
{
    // The JSON is flat while the members are nested: c_low_Full fills c.low.full.
    field("b_nothing_Compact", b.nothing.compact);
    field("b_nothing_Full", b.nothing.full);
    field("b_low_Compact", b.low.compact);
    field("b_low_Full", b.low.full);
    field("b_high_Compact", b.high.compact);
    field("b_high_Full", b.high.full);
    field("c_nothing_Compact", c.nothing.compact);
    field("c_nothing_Full", c.nothing.full);
    field("c_low_Compact", c.low.compact);
    field("c_low_Full", c.low.full);
    field("c_high_Compact", c.high.compact);
    field("c_high_Full", c.high.full);
}

const std::vector<std::string>& StoreOrder::GetStoreOrder(UserCategory category, bool isCompact) const
{
    // The starting choice serves BoughtNothing and any value that the tests below do not name.
    const StoreOrderRules::Lists* lists = &_rules.c.nothing;
    if (category == UserCategory::HighSpender)
        lists = &_rules.c.high;
    else if (category == UserCategory::LowSpender)
        lists = &_rules.c.low;
    // The caller gets a reference into _rules, whose contents a later SetStoreOrderRules replaces.
    return isCompact ? lists->compact : lists->full;
}

void StoreOrder::Fields(JsonFields& field)
{
    field("m_RulesForStoreOrder", _rules);
    field("monetizationCategories", monetizationCategories);
}

}
