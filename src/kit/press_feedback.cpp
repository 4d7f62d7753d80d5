#include "kit/press_feedback.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

#include <utility>

namespace Tumbletile::Kit
{
namespace
{

constexpr Vector3 SunkScale = {0.96f, 0.91f, 1};
constexpr float SinkSeconds = 0.06f;
constexpr float RiseSeconds = 0.18f;

}

Event<>& OnAnyClick()
{
    static Event<> clicked;
    return clicked;
}

void PressFeedback::OnCreate()
{
    _control = Owner()->Get<Ui::Selectable>();
    if (_control)
        _control->OnStateChanged.Add(this, &PressFeedback::ShowState);
}

void PressFeedback::OnLateUpdate()
{
    // Outside a template the control is added only after this has been created.
    if (!_control)
        OnCreate();

    // Only the control's own switch counts: a dialog that is locked while it slides in must not flash grey.
    const bool isOff = _control && !_control->Interactable();
    if (std::exchange(_isGrey, isOff) == isOff)
        return;
    for (const auto& graphic : _face->GetAllInChildren<Ui::Graphic>(Inactive::Include))
        graphic->SetGrey(isOff);
}

void PressFeedback::OnPointerClick(const Ui::PointerEvent&)
{
    if (!_isSilent && _control && _control->Enabled() && _control->IsInteractable())
        OnAnyClick().InvokeGuarded();
}

void PressFeedback::ShowState(Ui::SelectionState state, bool instant)
{
    const bool isPressed = state == Ui::SelectionState::Pressed;
    if (std::exchange(_isSunk, isPressed) == isPressed)
        return;
    _motion.Kill();
    const Vector3 scale = isPressed ? SunkScale : Vector3::One();
    if (instant)
        _face->SetLocalScale(scale);
    else if (isPressed)
        _motion = Tweens::Scale(_face, scale, SinkSeconds).SetUnscaled();
    else
        _motion = Tweens::Scale(_face, scale, RiseSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

}
