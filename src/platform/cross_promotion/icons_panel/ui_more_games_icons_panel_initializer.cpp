/*
 * Polls in real time until cross-promotion is ready, then has the buttons made and gives each its
 * game, shadow and tap action.
 */
#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel_initializer.h"

#include "engine/scene/waits.h"
#include "foundation/platform/device_apps.h"
#include "platform/cross_promotion/cross_promo.h"
#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel.h"

namespace Tumbletile
{

Task<> UiMoreGamesIconsPanelInitializer::Fill()
{
    do
        co_await DelayRealtime(0.1);
    while (!CrossPromo::IsReady());

    _ui.factory->Initialize();
    // A row opened too early is closed here, because its buttons get their size and content at an
    // opening.
    Owner()->Get<UiMoreGamesIconsPanel>()->CloseInternal(true, true);

    auto entry = CrossPromo::Instance()->Entries().begin();
    // The factory has just made one button for each entry, so buttons and entries advance
    // together.
    for (const auto& button : _ui.factory->Buttons())
    {
        button->SetShadow(_ui.iconsWithShadow);
        button->SetOpenMethod(DeviceApps::IsInstalled(entry->id) ? Operation::RunApp : _ui.defaultOperationType);
        button->Initialize(*entry++);
    }
    _isInitialized = true;
    OnInitialize.Invoke();
}

}
