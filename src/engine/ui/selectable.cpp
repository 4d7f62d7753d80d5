/*
 * Derives a control's state from its switch, canvas group, pointer flags and the current
 * selection, and shows it as a tint and an event. Pointer handlers only set flags and ask for a
 * refresh, which does nothing while the state matches the one last shown. Changing the graphic or
 * colours, and enabling, show the state regardless.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace Tumbletile::Ui
{

Color ColorBlock::For(SelectionState state) const
{
    switch (state)
    {
    case SelectionState::Normal:
        return normal;
    case SelectionState::Highlighted:
        return highlighted;
    case SelectionState::Pressed:
        return pressed;
    case SelectionState::Selected:
        return selected;
    case SelectionState::Disabled:
        return disabled;
    }
    return Color::White();
}

void Selectable::SetInteractable(bool interactable)
{
    _interactable = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::AllowsInteraction(*Owner());
}

bool Selectable::IsUsable() const
{
    return IsActiveAndEnabled() && IsInteractable();
}

SelectionState Selectable::State() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    // The order of these checks is the priority. A press needs the pointer over the control too:
    // sliding off lifts it, and sliding back before release sinks it again.
    if (_isPressed && _isHovered)
        return SelectionState::Pressed;
    if (_isHovered)
        return SelectionState::Highlighted;
    return Pointer::Selected() == Owner() ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic)
{
    _targetGraphic = graphic;
    ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    _colors = colors;
    ShowState(true);
}

void Selectable::RefreshState()
{
    // Before the first showing `_shownState` is empty, which differs from every state.
    if (IsActiveAndEnabled() && _shownState != State())
        ShowState(false);
}

void Selectable::ShowState(bool instant)
{
    if (!IsActiveAndEnabled())
        return;
    const SelectionState state = State();
    // Noted before the transition and the event, so that a refresh from a handler finds nothing
    // new and doesn't show the same state twice.
    _shownState = state;
    DoStateTransition(state, instant);
    OnStateChanged.Invoke(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    if (_targetGraphic)
        _targetGraphic->CrossFadeTint(_colors.For(state), instant ? 0 : _colors.fadeDuration);
}

void Selectable::OnEnable()
{
    ShowState(true);
}

void Selectable::OnDisable()
{
    // A release or exit missed while disabled would otherwise still count at the next enabling.
    _isPressed = false;
    _isHovered = false;

    // A button that is switched off under the finger must not stay sunk.
    if (_shownState == SelectionState::Pressed)
    {
        _shownState = SelectionState::Normal;
        DoStateTransition(SelectionState::Normal, true);
        OnStateChanged.Invoke(SelectionState::Normal, true);
    }
}

void Selectable::OnParentChanged(bool)
{
    // The new parent may lie under another canvas group, which can lock or free the control.
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    _isPressed = true;
    // Lets a press without an earlier enter event show as pressed.
    _isHovered = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    _isPressed = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    _isHovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    _isHovered = false;
    RefreshState();
}

}
