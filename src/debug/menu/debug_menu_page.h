#pragma once

#include "debug/controls/control_templates.h"
#include "runtime/format.h"

#include <limits>

namespace Tumbletile
{

class DebugMenuLogger;
class DebugMenuSystem;

/// The row container of one page of the menu.
class DebugMenuPageContent final : public Component
{
public:
    explicit DebugMenuPageContent(Ref<SceneObject> pageContent) : _pageContent(std::move(pageContent)) {}

    const Ref<SceneObject>& PageContent() const { return _pageContent; }

private:
    Ref<SceneObject> _pageContent;
};

/// Base of the debug menu's pages. A page adds its rows in `OnStart`, which runs when it first shows, and is listed in
/// app/wiring/debug_menu.cpp. All texts are rich text.
class DebugMenuPage : public Component
{
public:
    using Action = Control::Action;
    using TextGetter = Control::TextGetter;

    /// A page may declare its own of these two. Tabs are sorted by order and then by class name; with no colour a tab
    /// keeps the template's.
    static constexpr int Order = std::numeric_limits<int>::max();
    static std::optional<Color> TabColor() { return Color::White(); }

    virtual std::string PageTitle() const = 0;
    /// Whether its tab also shows on a device that is not a test device.
    virtual bool IsAvailableInProduction() const { return false; }
    virtual bool ShouldCreatePage() const { return true; }

    void InjectDependencies(Ref<DebugMenuSystem> menuSystem, const DebugMenuPageContent& pageContent,
                            const DebugMenuLogger& logger);

    // Each of these appends one row. A getter is only called while its row shows.

    Ref<TextControl> AddText(std::string label, std::string value);
    Ref<TextControl> AddText(const std::string& label, TextGetter getValue, float secBetweenUpdates = 1);
    Ref<TextControl> AddLongText(std::string label, std::string value);
    Ref<TextControl> AddLongText(const std::string& label, TextGetter getValue, float secBetweenUpdates = 1);
    Ref<StateControl> AddState(std::string label, Color color);
    Ref<StateControl> AddState(const std::string& label, StateControl::ColorGetter getValue,
                               float secBetweenUpdates = 1);

    /// Each press is logged with the page, the label and the handler's name.
    Ref<ButtonControl> AddButton(const std::string& label, Action onClick, std::string handlerName = "lambda");
    Ref<RepeatButtonControl> AddRepeatButton(std::string label, Action pressed);
    Ref<DualButtonControl> AddDualButtons(std::string leftButtonText, Action leftButtonAction,
                                          std::string rightButtonText, Action rightButtonAction);
    Ref<TextWithButton> AddTextWithButton(const std::string& value, std::string buttonText = {}, Action callback = {});
    Ref<TextWithButton> AddTextWithButton(TextGetter getValue, std::string buttonText = {}, Action callback = {},
                                          float secBetweenUpdates = 1);

    Ref<ToggleControl> AddToggle(std::string label, bool value, std::function<void(bool)> onValueChanged);
    Ref<DropdownControl> AddDropdown(std::vector<std::string> options, std::function<void(int)> callback);
    Ref<InputControl> AddInput(std::function<void(const std::string&)> callback,
                               const std::string& placeholderText = {});

    /// `AddTextWithInput<int>("Level", TryParse<int>, [](int level) { … })`
    template <class T>
    Ref<TextWithInput> AddTextWithInput(const std::string& label, InputValidation<T> inputValidation,
                                        std::function<void(T)> callback = {}, const std::string& placeholderText = {})
    {
        const Ref<TextWithInput> row = AddTextWithInputRow();
        const auto onEdit = [row, inputValidation, callback](const std::string& text) {
            const std::optional<T> result = inputValidation(text);
            if (!result)
                return;
            row->ForceTextValue(ToText(*result));
            if (callback)
                callback(*result);
        };
        row->Setup(label, onEdit, placeholderText);
        row->ForceTextValue(ToText(T{}));
        return row;
    }

    void AddSpace(int lines = 1);

    /// Opens a coloured block for the rows up to `EndBackground`. It is no row, so clearing the page leaves it.
    void BeginBackground(Color color = Color::Clear());
    void EndBackground() { _currentPageControlParent = _pageContent; }

    /// Ignores a row that is not this page's.
    void RemoveItem(const Ref<Control>& item);
    void ClearPage();

protected:
    const Ref<DebugMenuSystem>& MenuSystem() const { return _menuSystem; }

private:
    template <class T, class... Args>
    Ref<T> AddRow(Args&&... setup);
    template <class T>
    Ref<T> CreateRow();
    Ref<TextWithInput> AddTextWithInputRow();
    void LogAndInvokeAction(const std::string& buttonText, const Action& action, const std::string& handlerName) const;

    Ref<DebugMenuSystem> _menuSystem;
    Ref<SceneObject> _pageContent;
    Ref<SceneObject> _currentPageControlParent;
    const DebugMenuLogger* _logger = nullptr;
    std::vector<Ref<Control>> _controls;
};

/// A page with no rows of its own: whoever asks the menu for it fills it.
class ExternalPage final : public DebugMenuPage
{
public:
    /// Without this the menu drops the page.
    void Enable(std::string pageTitle) { _pageTitle = std::move(pageTitle); }

    std::string PageTitle() const override { return _pageTitle.value_or(""); }
    bool ShouldCreatePage() const override { return _pageTitle.has_value(); }

private:
    std::optional<std::string> _pageTitle;
};

}
