#pragma once

#include "app_core/data/inventory_item.h"
#include "store/market/product.h"

namespace Tumbletile::StoreSystem
{

/// A product that is sold for money, and the items that it grants.
struct Product
{
    std::string productId;
    bool isConsumable = true;
    std::vector<MainLib::ItemConfig> items;

    void Fields(JsonFields& field);
};

struct Assortment
{
    std::string assortmentId;
    std::vector<Product> products;
    std::vector<std::string> subscriptions;
    /// Sets of subscriptions that belong together.
    std::vector<std::vector<std::string>> linkedSubscriptions;

    void Fields(JsonFields& field);
};

/// So many of an item for coins of the service inventory.
struct PriceEntry
{
    std::string itemId;
    int count = 0;
    int price = 0;

    void Fields(JsonFields& field);
};

struct PriceList
{
    std::string priceListId;
    std::vector<PriceEntry> items;

    void Fields(JsonFields& field);
};

/// All that is for sale: the remote value "StoreConfig".
struct Config
{
    std::vector<Assortment> assortments;
    std::vector<PriceList> priceLists;

    /// What the market is started with. An id that is named twice is listed twice.
    ProductList MarketProducts() const;

    void Fields(JsonFields& field);
};

/// The first with that id, or null.
const Product* FindProduct(const std::vector<Assortment>& assortments, std::string_view productId);

}
