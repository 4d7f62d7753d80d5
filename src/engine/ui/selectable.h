#pragma once

#include "engine/math/color.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "runtime/event.h"

#include <optional>

namespace Tumbletile::Ui
{

class Graphic;

enum class SelectionState
{
    Normal,
    Highlighted,
    Pressed,
    Selected,
    Disabled,
};

/// The tint of a control's target graphic in each state.
struct ColorBlock
{
    Color normal = Color::White();
    Color highlighted = Color::White();
    Color pressed = Color::Hex(0xC8C8C8);
    Color selected = Color::White();
    Color disabled = Color::Hex(0xC8C8C8, 0.5f);
    float fadeDuration = 0.1f;

    Color For(SelectionState state) const;
};

/// Base of the controls: follows the pointer and knows whether it may be used. A control with no graphic on its own
/// object takes taps on its whole rectangle.
class Selectable : public Element, public IPressHandler, public IHoverHandler
{
public:
    /// For press feedback. Also raised when the control is enabled; `instant` asks for no animation.
    Event<SelectionState, bool /*instant*/> OnStateChanged;

    /// The control's own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// The switch is on and no canvas group locks it.
    bool IsInteractable() const;

    SelectionState State() const;

    /// Tinted by `Colors`. There is none at first.
    Ref<Graphic> TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    /// Shows the state if it has changed.
    void RefreshState();

    virtual void OnSelect() { RefreshState(); }
    virtual void OnDeselect() { RefreshState(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool keptWorldPose) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);

    /// Active, enabled and interactable.
    bool IsUsable() const;

private:
    void ShowState(bool instant);

    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    std::optional<SelectionState> _shownState;
    bool _interactable = true;
    bool _isPressed = false;
    bool _isHovered = false;
};

}
