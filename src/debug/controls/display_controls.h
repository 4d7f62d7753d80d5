#pragma once

#include "debug/controls/control.h"
#include "engine/math/color.h"

// The rows that only show something.
namespace Tumbletile
{

/// A label and a value side by side. Either takes no room while it is empty.
class TextControl : public Control
{
public:
    struct Wiring
    {
        Ref<Ui::Label> labelText;
        Ref<Ui::Label> valueText;
    };

    explicit TextControl(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Setup(std::string label, std::string value);
    void Setup(const std::string& label, TextGetter getValue, float secBetweenUpdates);

    const std::string& Value() const;
    void SetValue(std::string value);

private:
    Wiring _wiring;
};

/// A label above a value of many lines.
class LongTextControl final : public TextControl
{
public:
    using TextControl::TextControl;
};

/// A label and a lamp whose colour shows a state.
class StateControl final : public Control
{
public:
    using ColorGetter = std::function<Color()>;

    struct Wiring
    {
        Ref<Ui::Label> labelText;
        Ref<Ui::Image> state;
    };

    explicit StateControl(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Setup(std::string label, Color color);
    void Setup(const std::string& label, ColorGetter getValue, float secBetweenUpdates);

private:
    Wiring _wiring;
};

}
