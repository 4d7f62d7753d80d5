/*
 * Switches toggles on and off and keeps at most one of a group on. A click and both setters end in
 * Set, which hands the change on to the group through SwitchOthersOff.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Tumbletile::Ui
{

Ref<Toggle> ToggleGroup::ActiveToggle() const
{
    const auto found =
        std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : *found;
}

void Toggle::SetCheckmark(Ref<SceneObject> checkmark)
{
    _checkmark = checkmark;
    if (_checkmark)
        _checkmark->SetActive(_isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    // Leaving the old group also clears out entries whose toggle is gone.
    if (_group)
        std::erase_if(_group->_toggles, [this](const Ref<Toggle>& toggle) { return !toggle || toggle.Get() == this; });
    _group = group;
    if (_group)
        _group->_toggles.emplace_back(this);
    if (_isOn)
        SwitchOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    // In a group, a click can't switch off the toggle that is on; the setters still can.
    const bool mustStayOn = _isOn && _group;
    if (IsUsable() && !mustStayOn)
        SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify)
{
    if (_isOn == on)
        return;
    _isOn = on;
    if (on)
        SwitchOthersOff(notify);
    if (_checkmark)
        _checkmark->SetActive(_isOn);
    OnShowValue.Invoke(_isOn);
    if (notify)
        OnValueChanged.Invoke(_isOn);
}

void Toggle::SwitchOthersOff(bool notify)
{
    if (!_group)
        return;
    // Walks a copy, as a listener raised by Set may change the group's list meanwhile.
    for (const Ref<Toggle>& other : std::vector(_group->_toggles))
    {
        if (other && other.Get() != this)
            other->Set(false, notify);
    }
}

}
