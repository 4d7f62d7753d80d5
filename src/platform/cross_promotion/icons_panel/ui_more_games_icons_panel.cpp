/*
 * Keeps the open state in step with the animations and events; opening an open row or closing a
 * closed one raises no event.
 */
#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel.h"

namespace Tumbletile
{

void UiMoreGamesIconsPanel::OpenInternal(bool immediately, bool ignoreTimeScale)
{
    if (_isOpen)
        return;
    // Sizes are settled before the pop-in starts and before listeners hear of the opening.
    _ui.initializer->UpdateView();
    _isOpen = true;
    if (immediately)
        _ui.animations->OpenImmediately();
    else
        _ui.animations->Open(ignoreTimeScale);
    OnOpen.Invoke();
}

void UiMoreGamesIconsPanel::CloseInternal(bool immediately, bool ignoreTimeScale)
{
    if (!_isOpen)
        return;
    _isOpen = false;
    if (immediately)
        _ui.animations->CloseImmediately();
    else
        _ui.animations->Close(ignoreTimeScale);
    OnClose.Invoke();
}

}
