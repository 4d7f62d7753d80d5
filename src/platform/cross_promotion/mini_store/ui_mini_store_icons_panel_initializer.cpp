/*
 * Waits for cross-promotion entries, has the factory make one button for each entry it keeps, and
 * then sets up the layout and binds the buttons to their games. Taps on any button are passed on
 * through OnIconClicked.
 */
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_initializer.h"

#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "foundation/platform/device_apps.h"
#include "platform/cross_promotion/cross_promo.h"

namespace Tumbletile
{

Task<> UiMiniStoreIconsPanelInitializer::Fill()
{
    using Operation = UiMiniStoreAppIconButton::ClickOperationType;

    do
        co_await DelayRealtime(0.1);
    while (!CrossPromo::HasEntries());

    GameEntries entries = CrossPromo::Instance()->Entries();
    // The cut happens once, by the orientation at this moment; turning the device later does not
    // bring back the dropped entries.
    if (Screen::Width() < Screen::Height() && entries.size() > MaxApps)
        entries.resize(MaxApps);
    _ui.factory->Initialize(static_cast<int>(entries.size()));
    // Must follow the factory, since the layout may size the buttons right away if the store is
    // already open.
    _ui.layout->Initialize();

    auto entry = entries.begin();
    for (const auto& button : _ui.factory->Buttons())
    {
        button->SetOpenMethod(DeviceApps::IsInstalled(entry->id) ? Operation::RunApp : Operation::ExternalStore);
        button->Initialize(*entry++);
        button->OnButtonClicked.Add(this, [this](UiMiniStoreAppIconButton& tapped) { OnIconClicked.Invoke(tapped); });
    }
    // Set before the event, so that its handlers already see IsInitialized as true.
    _isInitialized = true;
    OnInitialize.Invoke();
}

}
