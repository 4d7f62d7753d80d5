/*
 * Describes the products of a sale and how they are read from JSON. Each special kind of item
 * extends `SaleItem` with its own fields, and a list holds items of one concrete type, because
 * `Fields` is not virtual and an item held as a plain `SaleItem` would lose the extra ones.
 */
#pragma once

#include "engine/assets/data_asset.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

/// One product of a sale, and what buying it grants.
struct SaleItem
{
    std::string productId;
    RewardList items = {};

    void Fields(JsonFields& field)
    {
        field.Required("productId", productId);
        field("items", items);
    }
};

struct PickOneSaleSaleItem : SaleItem
{
    bool isBestValue = false;

    void Fields(JsonFields& field)
    {
        // Hides the base's `Fields`, so without this call `productId` and `items` would be left
        // out.
        SaleItem::Fields(field);
        field("isBestValue", isBestValue);
    }
};

struct PuzzleSaleSaleItem : SaleItem
{
    bool isDiscounted = false;
    int discountAmount = 0;

    void Fields(JsonFields& field)
    {
        SaleItem::Fields(field);
        field("isDiscounted", isDiscounted);
        field("discountAmount", discountAmount);
    }
};

/// The offers of one sale.
template <class Item>
class SaleItemList : public DataAsset
{
public:
    std::vector<Item> SaleItems;

    void Fields(JsonFields& field) { field.Required("SaleItems", SaleItems); }
};

using SaleItemProperties = SaleItemList<SaleItem>;
using PickOneSaleItemProperties = SaleItemList<PickOneSaleSaleItem>;
using PuzzleSaleItemProperties = SaleItemList<PuzzleSaleSaleItem>;

}
