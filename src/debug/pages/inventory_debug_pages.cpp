#include "debug/pages/inventory_debug_pages.h"

#include "app_core/backend/remote_config.h"
#include "app_core/data/data_cloud.h"
#include "app_core/data/inventory.h"
#include "app_core/installation/installation_info.h"
#include "engine/scene/waits.h"
#include "foundation/utilities/color_utilities.h"

namespace Tumbletile
{
namespace
{

using MainLib::Inventory;

std::string Status()
{
    const Ref<Inventory> inventory = Inventory::Instance();
    return inventory ? Format("Items: {0}", inventory->Items().size()) : ColorUtilities::ToYellow("Instance is NULL");
}

void Initialize()
{
    DataCloud::CreateInstance()->Initialize();
    Inventory::CreateInstance()->Initialize(*DataCloud::Instance(), RemoteConfig::Instance());
}

/// The buttons act only on an inventory that exists: the menu can open before the service library starts.
template <class Action>
void WithInventory(Action action)
{
    if (const Ref<Inventory> inventory = Inventory::Instance())
        action(*inventory);
}

}

void InventoryDebugMenu::OnStart()
{
    AddText("Status", Status);
    AddButton("Initialize", Initialize, "Initialize");
    AddButton(
        "Clear Inventory", [] { WithInventory([](Inventory& inventory) { inventory.ClearInventory(); }); },
        "ClearInventory");
    AddButton("Update List", [this] { UpdateList(); }, "UpdateList");
    // The right-hand captions have no closing quotation mark.
    AddItemButtons("Add 'No Ads Item'", "Remove 'No Ads Item", "item_no_ads");
    AddItemButtons("Add 'No Footers Item'", "Remove 'No Footers Item", "item_no_footers");
    AddItemButtons("Add 'No Mrecs Item'", "Remove 'No Mrecs Item", "item_no_mrecs");
    AddItemButtons("Add 'No Interstitials Item'", "Remove 'No Interstitials Item", "item_no_interstitials");
    AddItemButtons("Add 'No Rewarded Item'", "Remove 'No Rewarded Item", "item_no_rewarded");
    UpdateList();
}

void InventoryDebugMenu::OnEnable()
{
    StartRoutine(SubscribeWhenInventoryExists());
}

Task<> InventoryDebugMenu::SubscribeWhenInventoryExists()
{
    do
        co_await NextFrame();
    while (!Inventory::Instance());
    // Once, however often the page shows. It stays while the page is hidden.
    Inventory::Instance()->OnInventoryChanged.Remove(this, &InventoryDebugMenu::UpdateList);
    Inventory::Instance()->OnInventoryChanged.Add(this, &InventoryDebugMenu::UpdateList);
    UpdateList();
}

void InventoryDebugMenu::UpdateList()
{
    for (const Ref<TextControl>& row : _contentList)
        RemoveItem(row);
    _contentList.clear();
    const Ref<Inventory> inventory = Inventory::Instance();
    if (!inventory)
        return;
    for (const MainLib::Item& item : inventory->Items())
    {
        const std::string id = item.itemId;
        _contentList.push_back(AddText(id, [id] {
            const Ref<Inventory> current = Inventory::Instance();
            if (!current)
                return std::string();
            const int count = current->GetItemsCount(id);
            const std::string shown = ToText(count);
            return Format("{0}/{1}", count != 0 ? ColorUtilities::ToGreen(shown) : ColorUtilities::ToYellow(shown),
                          current->GetItemsCapacity(id));
        }));
    }
}

void InventoryDebugMenu::AddItemButtons(const std::string& addText, const std::string& removeText,
                                        const std::string& itemId)
{
    AddDualButtons(
        addText, [itemId] { WithInventory([&](Inventory& inventory) { inventory.AddItem(itemId, 1); }); }, removeText,
        [itemId] { WithInventory([&](Inventory& inventory) { inventory.RemoveItem(itemId, 1); }); });
}

void InstallationInfoDebugPage::OnStart()
{
    AddText("Launch Type", ToText(InstallationInfo::LaunchType()));
    AddText("Previous Version", InstallationInfo::PreviousVersion().ToString());
    AddLongText("Installation History", InstallationInfo::HistoryString());
}

}
