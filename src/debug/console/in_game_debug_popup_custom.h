#pragma once

#include "engine/scene/component.h"
#include "runtime/log.h"

namespace Tumbletile
{

class DraggableButton;
class InGameDebugLogManagerCustom;

namespace Ui
{
class Button;
class CanvasGroup;
class Label;
}

/// The console's small button over the game: it counts the new lines by kind and opens the window when tapped. It
/// hides until an error, assertion or exception needs it, and can be dragged out of the way.
class InGameDebugPopupCustom final : public Component
{
public:
    struct Wiring
    {
        Ref<DraggableButton> myButton;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Label> counts;
        Ref<Ui::CanvasGroup> canvasGroup;
    };

    explicit InGameDebugPopupCustom(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetManager(Ref<InGameDebugLogManagerCustom> manager) { _manager = std::move(manager); }

    void OnCreate() override;

    /// The console calls this at its start and whenever the window closes.
    void Show();
    void ShowIfHidden();
    void Hide();
    void PressedButton();
    /// The counts back to zero.
    void Reset();
    void NewLog(LogLevel logType);

    bool IsShown() const;
    bool IsActive() const { return isActive; }
    /// Errors, assertions and exceptions since the last reset.
    int Errors() const { return _errors; }

private:
    void Appear();
    void UpdateCounts();

    Wiring _ui;
    Ref<InGameDebugLogManagerCustom> _manager;
    bool firstShow = true;
    /// The window was opened from the popup and has not closed since.
    bool isActive = false;
    int _infos = 0;
    int _warnings = 0;
    int _errors = 0;
};

}
