/*
 * Gives callers one place to open and close the more-games row, while the wired animations move it
 * and the initializer fills it. The buttons listen to OnOpen too, to report and refresh
 * themselves.
 */
#pragma once

#include "foundation/singletons/singleton_behaviour.h"
#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel_initializer.h"

namespace Tumbletile
{

/// A scrolling row of the maker's other games, for a screen that has room for one.
class UiMoreGamesIconsPanel final : public Singletons::SingletonBehaviour<UiMoreGamesIconsPanel>
{
public:
    struct Wiring
    {
        Ref<UiMoreGamesIconsPanelAnimations> animations;
        Ref<UiMoreGamesIconsPanelInitializer> initializer;
    };

    Event<> OnOpen;
    Event<> OnClose;

    explicit UiMoreGamesIconsPanel(Wiring wiring) : _ui(std::move(wiring)) {}

    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _ui.initializer->IsInitialized(); }
    Event<>& OnInitialize() { return _ui.initializer->OnInitialize; }

    void Open(bool ignoreTimeScale) { OpenInternal(false, ignoreTimeScale); }
    void Close(bool ignoreTimeScale) { CloseInternal(false, ignoreTimeScale); }
    // The time scale is ignored, so the row moves even while game time stands still.
    void OpenPanel() { Open(true); }
    void ClosePanel() { Close(true); }
    void OpenInternal(bool immediately, bool ignoreTimeScale);
    void CloseInternal(bool immediately, bool ignoreTimeScale);

protected:
    // The animations are called directly because CloseInternal returns at once while the panel is
    // not open.
    void OnAwake() override { _ui.animations->CloseImmediately(); }

private:
    Wiring _ui;
    bool _isOpen = false;
};

}
