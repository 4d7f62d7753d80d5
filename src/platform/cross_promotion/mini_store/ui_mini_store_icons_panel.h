/*
 * Declares the mini store's window with the calls that open and close it. Open and Close, the pair
 * without arguments and the back button all funnel into OpenInternal and CloseInternal, which also
 * take the choice between an animated and an immediate change. Other components follow the window
 * through its events and IsOpened; the layout, for one, refits the content on OnOpen.
 */
#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "platform/cross_promotion/cross_promo_location_definer.h"
#include "runtime/event.h"
#include "ui_toolkit/modals/back_button_controller.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class Canvas;
}

class UiMiniStoreIconsPanelAnimations;
class UiMiniStoreIconsPanelInitializer;

/// The mini store, which shows the maker's other games. It keeps the banners away while it is open.
class UiMiniStoreIconsPanel : public Singletons::SingletonBehaviour<UiMiniStoreIconsPanel>, public IBackButtonListener
{
public:
    struct Wiring
    {
        Ref<Ui::Canvas> canvas;
        std::vector<Ref<Ui::Button>> closeButtons;
        Ref<UiMiniStoreIconsPanelAnimations> animations;
        Ref<UiMiniStoreIconsPanelInitializer> initializer;
    };

    Event<> OnOpen;
    Event<> OnClose;
    Event<> OnCloseAnimationFinish;

    explicit UiMiniStoreIconsPanel(Wiring wiring) : _ui(std::move(wiring)) {}

    bool IsOpened() const { return _isOpened; }

    // Passes false for immediately; a caller that wants no animation goes to OpenInternal itself.
    void Open(const ICrossPromoLocationDefiner& location, bool ignoreTimeScale)
    {
        OpenInternal(location, false, ignoreTimeScale);
    }
    void Close(bool ignoreTimeScale) { CloseInternal(false, ignoreTimeScale); }
    // Needs no arguments, so it suits a plain callback. It gives an empty location and asks to
    // ignore the time scale.
    void OpenPanel() { Open(EmptyCrossPromoLocationDefiner(), true); }
    void ClosePanel() { Close(true); }
    void OpenInternal(const ICrossPromoLocationDefiner& location, bool immediately, bool ignoreTimeScale);
    void CloseInternal(bool immediately, bool ignoreTimeScale);

    // Takes the same path as ClosePanel, so the back button also closes with the animation and
    // ignores the time scale.
    void OnBackButtonPressed() override { ClosePanel(); }

protected:
    void OnAwake() override;
    void OnDestruction() override;

private:
    /// Whoever opened the store may be gone by the time it closes, so only the name is kept.
    struct Location final : ICrossPromoLocationDefiner
    {
        std::string name;

        std::string LocationName() const override { return name; }
    };

    Wiring _ui;
    Location _openedFrom;
    AdVisibilityBan _adVisibilityBan{"CP mini store is open"};
    bool _isOpened = false;
    bool _iconClicked = false;
};

}
