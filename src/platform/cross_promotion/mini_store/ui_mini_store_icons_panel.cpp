/*
 * Opens and closes the mini store and keeps what goes with it in step: the banner ban, taps on the
 * canvas, the back button, events and analytics. Closing undoes what opening set up, and the
 * guards on the open state keep the two in pairs. Between them the panel remembers where it was
 * opened from and whether an icon was tapped.
 */
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"

#include "engine/ui/canvas.h"
#include "platform/cross_promotion/cross_promo_analytics_helper.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_animations.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_initializer.h"

namespace Tumbletile
{

void UiMiniStoreIconsPanel::OnAwake()
{
    _ui.canvas->SetTakesTaps(false);
    _ui.animations->CloseImmediately();
    _ui.animations->OnCloseAnimationFinish.Add(this, [this] { OnCloseAnimationFinish.Invoke(); });
    _ui.initializer->OnIconClicked.Add(this, [this] { _iconClicked = true; });
    for (const Ref<Ui::Button>& button : _ui.closeButtons)
        button->OnClick.Add(this, &UiMiniStoreIconsPanel::ClosePanel);
}

void UiMiniStoreIconsPanel::OnDestruction()
{
    // A store destroyed while open would otherwise leave its banner ban behind.
    if (_isOpened)
        AdVisibilityBanManager::RemoveBanOnBanners(_adVisibilityBan);
}

void UiMiniStoreIconsPanel::OpenInternal(const ICrossPromoLocationDefiner& location, bool immediately,
                                         bool ignoreTimeScale)
{
    if (_isOpened)
        return;
    _isOpened = true;
    // The name is kept for the report at closing, when the location passed in may be gone.
    _openedFrom.name = location.LocationName();
    AdVisibilityBanManager::AddBanOnBanners(_adVisibilityBan);

    if (immediately)
        _ui.animations->OpenImmediately();
    else
        _ui.animations->Open(ignoreTimeScale);
    _ui.canvas->SetTakesTaps(true);
    BackButtonController::Register(this);

    OnOpen.Invoke();
    CrossPromoAnalyticsHelper::DispatchStoreShow(_openedFrom);
    // Each visit counts its own taps, so one from an earlier visit can't hide a visit without
    // action.
    _iconClicked = false;
}

void UiMiniStoreIconsPanel::CloseInternal(bool immediately, bool ignoreTimeScale)
{
    if (!_isOpened)
        return;
    _isOpened = false;
    AdVisibilityBanManager::RemoveBanOnBanners(_adVisibilityBan);

    if (immediately)
        _ui.animations->CloseImmediately();
    else
        _ui.animations->Close(ignoreTimeScale);
    _ui.canvas->SetTakesTaps(false);

    BackButtonController::Unregister(this);
    OnClose.Invoke();
    if (!_iconClicked)
        CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(_openedFrom);
}

}
