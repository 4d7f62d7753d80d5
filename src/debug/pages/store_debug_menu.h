#pragma once

#include "debug/menu/debug_menu_page.h"
#include "runtime/task.h"

namespace Tumbletile
{

/// A test device's page of the store's catalogue: its assortments with their products and goods, its subscriptions
/// and its coin price lists, each with a button that buys it.
class StoreDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Store"; }

    /// Lists the catalogue anew, under the fixed rows, once the store module is ready.
    void OnEnable() override;

    static std::string GetStatus();
    void UpdateStoreInfo();

private:
    void CreateBaseUi();
    Task<> UpdateStoreInfoRoutine();
    void AddContent(const Ref<Control>& row) { contentList.push_back(row); }

    std::vector<Ref<Control>> contentList;
    bool _hasBaseUi = false;
};

}
