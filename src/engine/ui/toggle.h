#pragma once

#include "engine/ui/selectable.h"

#include <vector>

namespace Tumbletile::Ui
{

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component
{
public:
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

/// A control that a click switches on and off.
class Toggle : public Selectable, public IClickHandler
{
public:
    Event<bool> OnValueChanged;

    /// Raised for silent changes too, so that a look can follow the value.
    Event<bool> OnShowValue;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    /// An object that is active while the toggle is on.
    void SetCheckmark(Ref<SceneObject> checkmark);

    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(bool on, bool notify);
    void SwitchOthersOff(bool notify);

    Ref<SceneObject> _checkmark;
    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

}
