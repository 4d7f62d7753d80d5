/*
 * Shows one promoted game and answers taps on it. Initialize stores the entry and subscribes to
 * the enclosing panel, whose openings then report an impression and refresh the icon and name. A
 * tap follows the operation set beforehand. With an entry that has no id, reports, refreshes and
 * taps do nothing.
 */
#include "platform/cross_promotion/icons_panel/ui_more_games_app_icon_button.h"

#include "foundation/platform/device_apps.h"
#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"

namespace Tumbletile
{

void UiMoreGamesAppIconButton::Initialize(GameEntry appData)
{
    _appData = std::move(appData);
    // The button must already sit under a panel, which is looked up among its parents and used
    // straight away.
    _panel = Owner()->GetInParent<UiMoreGamesIconsPanel>();
    _panel->OnOpen.Add(this, &UiMoreGamesAppIconButton::DispatchImpression);
    _panel->OnOpen.Add(this, &UiMoreGamesAppIconButton::UpdateView);
    _ui.button->OnClick.Add(this, &UiMoreGamesAppIconButton::OnClick);
}

void UiMoreGamesAppIconButton::SetSizeScale(float factor)
{
    // With a largest size of 20 and a factor of 1, the name is 30 high and the icon's offset is
    // 24, a little less than that.
    const float nameHeight = _ui.minMaxFontSize.y * 1.5f * factor;
    _ui.appName->SetAutoSize(_ui.minMaxFontSize.x * factor, _ui.minMaxFontSize.y * factor);
    _ui.appName->Transform().SetSizeDelta({0, nameHeight});
    _ui.gameIconParent->SetOffsets({0, nameHeight * 0.8f}, {0, 0});
}

void UiMoreGamesAppIconButton::SetShadow(bool on)
{
    if (_ui.shadow)
        _ui.shadow->SetEnabled(on);
}

void UiMoreGamesAppIconButton::Hide()
{
    Owner()->SetActive(false);
    // There is no panel before Initialize has run.
    if (_panel)
        _panel->OnOpen.Remove(this, &UiMoreGamesAppIconButton::DispatchImpression);
}

void UiMoreGamesAppIconButton::DispatchImpression()
{
    if (!_appData.IsEmpty())
        CrossPromoAnalyticsHelper::DispatchResourceImpression(*this, _appData.id, _appData.trackId);
}

void UiMoreGamesAppIconButton::UpdateView()
{
    if (_appData.IsEmpty())
        return;
    _ui.icon->SetSprite(_appData.icon);
    _ui.appName->SetText(_appData.appName);
}

void UiMoreGamesAppIconButton::OnClick()
{
    if (_appData.IsEmpty())
        return;
    switch (_clickOperationType)
    {
    case ClickOperationType::MiniStore:
        // This button is passed as the place the store is opened from. The click is reported even
        // if there is no store to open.
        if (const auto store = UiMiniStoreIconsPanel::Instance())
            store->Open(*this, true);
        CrossPromoAnalyticsHelper::DispatchResourceClick(*this, _appData.id, _appData.trackId, false);
        break;
    case ClickOperationType::RunApp:
        DeviceApps::Run(_appData.id);
        break;
    case ClickOperationType::ExternalStore:
        CrossPromoAnalyticsHelper::DispatchResourceClick(*this, _appData.id, _appData.trackId, true);
        break;
    case ClickOperationType::None:
        break;
    }
}

}
