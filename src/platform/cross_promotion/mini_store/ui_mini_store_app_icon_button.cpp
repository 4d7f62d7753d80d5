/*
 * Shows one game in the mini store and answers taps on it. Initialize ties it to the store above
 * it, whose openings then report an impression and refresh the view. A tap either starts the game
 * or reports a store click, as chosen with SetOpenMethod.
 */
#include "platform/cross_promotion/mini_store/ui_mini_store_app_icon_button.h"

#include "analytics/api/cross_promotion_events.h"
#include "foundation/platform/device_apps.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"
#include "platform/native/native.h"

namespace Tumbletile
{

void UiMiniStoreAppIconButton::Initialize(GameEntry appData)
{
    _appData = std::move(appData);
    _panel = Owner()->GetInParent<UiMiniStoreIconsPanel>();
    _panel->OnOpen.Add(this, &UiMiniStoreAppIconButton::DispatchImpression);
    _panel->OnOpen.Add(this, &UiMiniStoreAppIconButton::UpdateView);
    _ui.button->OnClick.Add(this, &UiMiniStoreAppIconButton::OnClick);
    // The view is also filled at once, without waiting for the next opening.
    UpdateView();
}

void UiMiniStoreAppIconButton::ChangeTextSize(float height)
{
    // A height of 200 gives an icon of 150, drawn at 165 by the scale, and a name of 50.
    Ui::Node(_ui.icon).Size(0.75f * height).Scale(1.1f);
    Ui::Node(_ui.appName).Height(0.25f * height);
}

void UiMiniStoreAppIconButton::Hide()
{
    Owner()->SetActive(false);
    if (_panel)
        _panel->OnOpen.Remove(this, &UiMiniStoreAppIconButton::DispatchImpression);
}

const std::string& UiMiniStoreAppIconButton::ReportedId() const
{
    // Reports name the game by its store number on iOS and by its package id elsewhere.
    return Native::IsIos() ? _appData.trackId : _appData.id;
}

void UiMiniStoreAppIconButton::DispatchImpression()
{
    if (!_appData.IsEmpty())
        Analytics::CrossPromotionStoreImpression(ReportedId(), LocationName());
}

void UiMiniStoreAppIconButton::UpdateView()
{
    if (_appData.IsEmpty())
        return;
    _ui.icon->SetSprite(_appData.icon);
    _ui.appName->SetText(_appData.appName);
}

void UiMiniStoreAppIconButton::OnClick()
{
    // Listeners hear of the tap even when the button has no game.
    OnButtonClicked.Invoke(*this);
    if (_appData.IsEmpty())
        return;
    if (_clickOperationType == ClickOperationType::RunApp)
        DeviceApps::Run(_appData.id);
    else
        Analytics::CrossPromotionStoreClick(ReportedId(), LocationName());
}

}
