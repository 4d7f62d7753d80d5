/*
 * Maps the store catalogue to and from JSON, flattens it into the product list that starts the
 * market, and finds products by id. Each struct's `Fields` names its keys once, for reading and
 * writing alike. Null assortments and products are dropped on reading, so the walks over those
 * lists meet real entries.
 */
#include "store/catalogue/catalogue.h"

#include "runtime/json_record.h"

namespace Tumbletile::StoreSystem
{

namespace
{

/// Reads a list whose null entries are skipped.
template <class T>
void SparseField(JsonFields& field, std::string_view name, std::vector<T>& list)
{
    // Optionals let a null entry be read as an empty value. When writing, each holds a present
    // entry, so nothing is lost.
    std::vector<std::optional<T>> entries(list.begin(), list.end());
    field(name, entries);
    if (!field.IsReading())
        return;
    // Rebuilt in the order read: a, null, b becomes a, b.
    list.clear();
    for (auto& entry : entries)
    {
        if (entry)
            list.push_back(std::move(*entry));
    }
}

}

void Product::Fields(JsonFields& field)
{
    field("ProductId", productId);
    field("IsConsumable", isConsumable);
    field("Items", items);
}

void Assortment::Fields(JsonFields& field)
{
    field("AssortmentId", assortmentId);
    SparseField(field, "Products", products);
    field("Subscriptions", subscriptions);
    field("LinkedSubscriptions", linkedSubscriptions);
}

void PriceEntry::Fields(JsonFields& field)
{
    field("ItemId", itemId);
    field("Count", count);
    field("Price", price);
}

void PriceList::Fields(JsonFields& field)
{
    field("PriceListId", priceListId);
    field("Items", items);
}

void Config::Fields(JsonFields& field)
{
    SparseField(field, "Assortments", assortments);
    field("PriceLists", priceLists);
}

ProductList Config::MarketProducts() const
{
    ProductList products;
    const auto add = [&](const std::string& id, ProductType type) {
        products.push_back(std::make_shared<Core::Product>(Core::Product{.productId = id, .productType = type}));
    };
    for (const Assortment& assortment : assortments)
    {
        for (const Product& product : assortment.products)
            add(product.productId, product.isConsumable ? ProductType::Consumable : ProductType::NonConsumable);
        for (const std::string& id : assortment.subscriptions)
            add(id, ProductType::Subscription);
        // The sets are flattened: {a, b} and {c} add a, b and c, and the market is not told which
        // belonged together.
        for (const auto& linked : assortment.linkedSubscriptions)
        {
            for (const std::string& id : linked)
                add(id, ProductType::Subscription);
        }
    }
    return products;
}

// Subscriptions are not searched, so an id that is only a subscription gives null. The pointer
// leads into `assortments` and dangles once that list is changed or destroyed.
const Product* FindProduct(const std::vector<Assortment>& assortments, std::string_view productId)
{
    for (const Assortment& assortment : assortments)
    {
        const auto product = std::ranges::find(assortment.products, productId, &Product::productId);
        if (product != assortment.products.end())
            return &*product;
    }
    return nullptr;
}

}
