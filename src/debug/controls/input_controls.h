#pragma once

#include "debug/controls/control.h"
#include "runtime/event.h"

#include <optional>
#include <vector>

// The rows in which a value is chosen or typed.
namespace Tumbletile
{

/// A check box.
class ToggleControl final : public Control
{
public:
    struct Wiring
    {
        Ref<Ui::Toggle> toggle;
        Ref<Ui::Label> labelText;
    };

    explicit ToggleControl(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Setup(std::string label, bool value, std::function<void(bool)> onValueChanged) const;

    const Ref<Ui::Toggle>& Toggle() const { return _wiring.toggle; }

private:
    Wiring _wiring;
};

/// One choice out of a list.
class DropdownControl final : public Control
{
public:
    Event<int> OnValueSelected;

    explicit DropdownControl(Ref<Ui::Dropdown> dropdown) : _dropdown(std::move(dropdown)) {}

    void Setup(std::vector<std::string> options, std::function<void(int)> callback);
    void SelectOptionWithoutNotifying(int index) const;

private:
    Ref<Ui::Dropdown> _dropdown;
};

/// A line of text that reports every edit.
class InputControl final : public Control
{
public:
    Event<const std::string&> OnValueChanged;

    explicit InputControl(Ref<Ui::TextInput> inputField) : _inputField(std::move(inputField)) {}

    void Setup(std::function<void(const std::string&)> callback, const std::string& placeholderText);

private:
    Ref<Ui::TextInput> _inputField;
};

/// Gives the value that a typed text stands for, if it is acceptable. `TryParse<int>` is one.
template <class T>
using InputValidation = std::function<std::optional<T>(const std::string&)>;

/// A line of text, beside the last acceptable value that was typed into it.
class TextWithInput final : public Control
{
public:
    struct Wiring
    {
        Ref<Ui::Label> labelText;
        Ref<Ui::Label> valueText;
        Ref<InputControl> input;
    };

    static std::optional<std::string> NoValidation(const std::string& input) { return input; }

    explicit TextWithInput(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Setup(const std::string& label, std::function<void(const std::string&)> onEdit,
               const std::string& placeholderText) const;

    /// Shows the value, with no validation and no callback.
    void ForceTextValue(std::string value) const;

private:
    Wiring _wiring;
};

}
