/*
 * Keeps the popup's visibility and its three line counts. NewLog and Reset change the counts and
 * rewrite the text, whether or not the popup shows. A tap hides the popup, opens the window
 * through the manager and sets isActive; from then on ShowIfHidden does nothing until Show clears
 * the flag.
 */
#include "debug/console/in_game_debug_popup_custom.h"

#include "debug/console/in_game_debug_log_manager_custom.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "runtime/format.h"
#include "ui_toolkit/helpers/draggable_button.h"

namespace Tumbletile
{

void InGameDebugPopupCustom::OnCreate()
{
    _ui.myButton->SetOnClick([this] { PressedButton(); });
    _ui.closeButton->OnClick.Add(this, &InGameDebugPopupCustom::Hide);
    UpdateCounts();
}

void InGameDebugPopupCustom::Show()
{
    // The console's own first call: the popup waits until it is needed.
    if (std::exchange(firstShow, false))
    {
        Hide();
        return;
    }
    isActive = false;
    Appear();
}

void InGameDebugPopupCustom::ShowIfHidden()
{
    // While the window is open from a tap, new errors must not bring the popup back over it.
    if (!isActive)
        Appear();
}

void InGameDebugPopupCustom::Appear()
{
    _ui.canvasGroup->SetBlocksRaycasts(true);
    _ui.canvasGroup->SetAlpha(1);
    Owner()->SetActive(true);
}

void InGameDebugPopupCustom::Hide()
{
    _ui.canvasGroup->SetBlocksRaycasts(false);
    _ui.canvasGroup->SetAlpha(0);
    Owner()->SetActive(false);
}

bool InGameDebugPopupCustom::IsShown() const
{
    return Owner()->ActiveSelf();
}

void InGameDebugPopupCustom::PressedButton()
{
    // A press that ends a drag only moves the popup, and without a manager there is no window to
    // open.
    if (_ui.myButton->IsDragged() || !_manager)
        return;
    Hide();
    _manager->ShowLogWindow();
    isActive = true;
}

void InGameDebugPopupCustom::Reset()
{
    _infos = _warnings = _errors = 0;
    UpdateCounts();
}

void InGameDebugPopupCustom::NewLog(LogLevel logType)
{
    // Any level other than Info and Warning lands in _errors, so assertions and exceptions count
    // there too.
    if (logType == LogLevel::Info)
        ++_infos;
    else if (logType == LogLevel::Warning)
        ++_warnings;
    else
        ++_errors;
    UpdateCounts();
}

void InGameDebugPopupCustom::UpdateCounts()
{
    _ui.counts->SetText(Format("Log {0}  Warn {1}  Err {2}", _infos, _warnings, _errors));
}

}
