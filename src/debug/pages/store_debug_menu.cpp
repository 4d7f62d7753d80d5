/*
 * Lists the store module's catalogue as rows of the debug menu, with buttons that buy. The fixed
 * rows are made at the first OnEnable; each OnEnable also starts a routine that waits for the
 * module to be ready and then rebuilds the catalogue rows. Those go through AddContent into
 * contentList, which is how the next rebuild knows what to remove, so a catalogue row added
 * without it would stay behind.
 */
#include "debug/pages/store_debug_menu.h"

#include "app_core/data/inventory.h"
#include "engine/scene/waits.h"
#include "foundation/utilities/ui_utilities.h"
#include "store/catalogue/store_module.h"

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;

// The light shades: the dark ones are lost on a button.
std::string BuyText()
{
    return ColoredText("Buy", Green);
}

void PurchaseProduct(const std::string& productId)
{
    if (IStore* store = Store::Instance())
        store->Purchase(productId);
}

}

void StoreDebugMenu::CreateBaseUi()
{
    AddButton(
        "Initialize Market",
        [] {
            if (const auto store = StoreModule::Instance())
                store->InitializeMarket();
        },
        "InitializeMarket");
    // The function itself is passed, not its result, so the status is not fixed when the row is
    // made.
    AddText("Status", GetStatus);
}

void StoreDebugMenu::OnEnable()
{
    // The exchange sets the flag and returns its old value, so the base rows are made just once.
    if (!std::exchange(_hasBaseUi, true))
        CreateBaseUi();
    StartRoutine(UpdateStoreInfoRoutine());
}

std::string StoreDebugMenu::GetStatus()
{
    const auto store = StoreModule::Instance();
    if (!store)
        return ToYellow("Instance is NULL");
    // The module lists no assortments while it has no market.
    const std::string assortments = store->HasMarket() ? ToCyan(ToText(store->Assortments().size())) : ToYellow("NULL");
    const auto inventory = MainLib::Inventory::Instance();
    // With no market, two price lists and no inventory this reads "Assortments NULL PriceLists 2
    // Coins NULL", apart from the colours.
    return Format("Assortments {0} PriceLists {1} Coins {2}", assortments, ToCyan(ToText(store->PriceLists().size())),
                  inventory ? ToYellow(ToText(inventory->GetCoins())) : ToYellow("NULL"));
}

Task<> StoreDebugMenu::UpdateStoreInfoRoutine()
{
    // The instance is looked up again at each frame, since it may not exist yet when the page
    // opens.
    while (!StoreModule::Instance() || StoreModule::Instance()->Status() != ModuleStatus::Ready)
        co_await NextFrame();
    UpdateStoreInfo();
}

void StoreDebugMenu::UpdateStoreInfo()
{
    // The exchange empties the member as it hands over the old rows, so a second run replaces them
    // instead of doubling the list.
    for (const Ref<Control>& row : std::exchange(contentList, {}))
        RemoveItem(row);
    const auto store = StoreModule::Instance();
    if (!store)
        return;

    for (const StoreSystem::Assortment& assortment : store->Assortments())
    {
        AddContent(AddText(assortment.assortmentId, "Products " + ToCyan(ToText(assortment.products.size()))));
        for (const StoreSystem::Product& product : assortment.products)
        {
            // The button keeps its own copy and does not rely on the assortment staying alive.
            const std::string id = product.productId;
            AddContent(AddButton(Format("{0} {1}", BuyText(), id), [id] { PurchaseProduct(id); }, "Purchase"));
            for (const MainLib::ItemConfig& item : product.items)
                AddContent(AddText(" - " + item.itemId, "Count " + ToCyan(ToText(item.count))));
        }
        for (const std::string& id : assortment.subscriptions)
            AddContent(
                AddButton(Format("{0} subscription {1}", BuyText(), id), [id] { PurchaseProduct(id); }, "Purchase"));
        for (const std::vector<std::string>& group : assortment.linkedSubscriptions)
        {
            AddContent(AddText("Linked Subscriptions", ToText(group.size())));
            for (const std::string& id : group)
                AddContent(AddButton(
                    Format("{0} subscription {1}", BuyText(), id), [id] { PurchaseProduct(id); }, "Purchase"));
        }
    }

    for (const StoreSystem::PriceList& priceList : store->PriceLists())
    {
        AddContent(AddText(priceList.priceListId, "Items " + ToCyan(ToText(priceList.items.size()))));
        for (const StoreSystem::PriceEntry& entry : priceList.items)
        {
            const std::string caption = Format("{0} {1} {2} {3}", BuyText(), ColoredText(ToText(entry.count), Cyan),
                                               entry.itemId, ColoredText("Price " + ToText(entry.price), Yellow));
            // A price list entry is bought by passing the whole entry, not a product id as above.
            AddContent(AddButton(
                caption,
                [entry] {
                    if (IStore* store = Store::Instance())
                        store->Purchase(entry);
                },
                "Purchase"));
        }
    }
}

}
