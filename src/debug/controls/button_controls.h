#pragma once

#include "debug/controls/control.h"
#include "engine/ui/pointer_events.h"

// The rows that are pressed.
namespace Tumbletile
{

/// A button and its caption.
struct CaptionedButton
{
    Ref<Ui::Button> button;
    Ref<Ui::Label> labelText;

    /// The action may be empty.
    void Setup(std::string caption, Control::Action onClick) const;
};

/// One button as wide as the page.
class ButtonControl final : public Control
{
public:
    explicit ButtonControl(CaptionedButton button) : _button(std::move(button)) {}

    void Setup(std::string label, Action onClick) const { _button.Setup(std::move(label), std::move(onClick)); }

    const Ref<Ui::Button>& Button() const { return _button.button; }
    const Ref<Ui::Label>& LabelText() const { return _button.labelText; }

private:
    CaptionedButton _button;
};

/// A button whose action runs in every frame in which it is held.
class RepeatButtonControl final : public Control, public Ui::IPressHandler
{
public:
    explicit RepeatButtonControl(CaptionedButton button) : _button(std::move(button)) {}

    void Setup(std::string label, Action pressed);

    void OnUpdate() override;
    void OnDisable() override { _pressed = false; }
    void OnPointerDown(const Ui::PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const Ui::PointerEvent&) override { _pressed = false; }

private:
    CaptionedButton _button;
    Action _pressedAction;
    bool _pressed = false;
};

/// Two buttons side by side.
class DualButtonControl final : public Control
{
public:
    DualButtonControl(CaptionedButton left, CaptionedButton right) : _left(std::move(left)), _right(std::move(right)) {}

    void Setup(std::string leftText, Action leftAction, std::string rightText, Action rightAction) const;

    const Ref<Ui::Button>& LeftButton() const { return _left.button; }
    const Ref<Ui::Button>& RightButton() const { return _right.button; }

private:
    CaptionedButton _left;
    CaptionedButton _right;
};

/// A value with a button beside it. With no callback the button copies the value that the row was built with.
class TextWithButton final : public Control
{
public:
    struct Wiring
    {
        Ref<Ui::Label> valueText;
        CaptionedButton button;
    };

    explicit TextWithButton(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Setup(const std::string& value, std::string buttonText, Action callback);
    void Setup(TextGetter getValue, std::string buttonText, Action callback, float secBetweenUpdates);

private:
    Wiring _wiring;
};

}
