/*
 * Turns calls for texts, buttons, inputs and the like into rows on a page. The typed wrappers go
 * through `AddRow`, which has `CreateRow` instantiate the control's template from the menu system
 * and then passes the arguments to the row's `Setup`. New rows land under
 * `_currentPageControlParent`, which is either the page content or an open background block, and
 * are recorded in `_controls` for later removal. `InjectDependencies` must run before any row is
 * added, because it supplies the templates, the parent and the logger.
 */
#include "debug/menu/debug_menu_page.h"

#include "debug/menu/debug_menu_system.h"
#include "engine/ui/node.h"
#include "runtime/strings.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

void DebugMenuPage::InjectDependencies(Ref<DebugMenuSystem> menuSystem, const DebugMenuPageContent& pageContent,
                                       const DebugMenuLogger& logger)
{
    _menuSystem = std::move(menuSystem);
    _pageContent = pageContent.PageContent();
    _currentPageControlParent = _pageContent;
    // Only the address is kept, so the logger must outlive the page.
    _logger = &logger;
}

template <class T>
Ref<T> DebugMenuPage::CreateRow()
{
    const Ref<T> row = Instantiate(_menuSystem->GetControl<T>(), _currentPageControlParent);
    // Removal works from this list, so a row created any other way would survive `ClearPage`.
    _controls.push_back(row);
    return row;
}

template <class T, class... Args>
Ref<T> DebugMenuPage::AddRow(Args&&... setup)
{
    const Ref<T> row = CreateRow<T>();
    row->Setup(std::forward<Args>(setup)...);
    return row;
}

Ref<TextControl> DebugMenuPage::AddText(std::string label, std::string value)
{
    return AddRow<TextControl>(std::move(label), std::move(value));
}

Ref<TextControl> DebugMenuPage::AddText(const std::string& label, TextGetter getValue, float secBetweenUpdates)
{
    return AddRow<TextControl>(label, std::move(getValue), secBetweenUpdates);
}

Ref<TextControl> DebugMenuPage::AddLongText(std::string label, std::string value)
{
    return AddRow<LongTextControl>(std::move(label), std::move(value));
}

Ref<TextControl> DebugMenuPage::AddLongText(const std::string& label, TextGetter getValue, float secBetweenUpdates)
{
    return AddRow<LongTextControl>(label, std::move(getValue), secBetweenUpdates);
}

Ref<StateControl> DebugMenuPage::AddState(std::string label, Color color)
{
    return AddRow<StateControl>(std::move(label), color);
}

Ref<StateControl> DebugMenuPage::AddState(const std::string& label, StateControl::ColorGetter getValue,
                                          float secBetweenUpdates)
{
    return AddRow<StateControl>(label, std::move(getValue), secBetweenUpdates);
}

Ref<ButtonControl> DebugMenuPage::AddButton(const std::string& label, Action onClick, std::string handlerName)
{
    // The press comes after this call has returned, so the label, action and handler name are
    // captured by value; `this` is a bare pointer and needs the page to be alive still.
    return AddRow<ButtonControl>(label, [=, this] { LogAndInvokeAction(label, onClick, handlerName); });
}

Ref<RepeatButtonControl> DebugMenuPage::AddRepeatButton(std::string label, Action pressed)
{
    // The action goes straight to the row, so unlike those of `AddButton` these presses do not
    // pass through `LogAndInvokeAction`.
    return AddRow<RepeatButtonControl>(std::move(label), std::move(pressed));
}

Ref<DualButtonControl> DebugMenuPage::AddDualButtons(std::string leftButtonText, Action leftButtonAction,
                                                     std::string rightButtonText, Action rightButtonAction)
{
    return AddRow<DualButtonControl>(std::move(leftButtonText), std::move(leftButtonAction), std::move(rightButtonText),
                                     std::move(rightButtonAction));
}

Ref<TextWithButton> DebugMenuPage::AddTextWithButton(const std::string& value, std::string buttonText, Action callback)
{
    return AddRow<TextWithButton>(value, std::move(buttonText), std::move(callback));
}

Ref<TextWithButton> DebugMenuPage::AddTextWithButton(TextGetter getValue, std::string buttonText, Action callback,
                                                     float secBetweenUpdates)
{
    return AddRow<TextWithButton>(std::move(getValue), std::move(buttonText), std::move(callback), secBetweenUpdates);
}

Ref<ToggleControl> DebugMenuPage::AddToggle(std::string label, bool value, std::function<void(bool)> onValueChanged)
{
    return AddRow<ToggleControl>(std::move(label), value, std::move(onValueChanged));
}

Ref<DropdownControl> DebugMenuPage::AddDropdown(std::vector<std::string> options, std::function<void(int)> callback)
{
    return AddRow<DropdownControl>(std::move(options), std::move(callback));
}

Ref<InputControl> DebugMenuPage::AddInput(std::function<void(const std::string&)> callback,
                                          const std::string& placeholderText)
{
    return AddRow<InputControl>(std::move(callback), placeholderText);
}

// Lets the `AddTextWithInput` template in the header create a row although `CreateRow` is defined
// only in this source file. The row is returned without `Setup`, because the edit handler passed
// to `Setup` captures the row itself.
Ref<TextWithInput> DebugMenuPage::AddTextWithInputRow()
{
    return CreateRow<TextWithInput>();
}

void DebugMenuPage::AddSpace(int lines)
{
    // The space is an ordinary text row whose label is line breaks, three of them for `lines` = 3,
    // so `ClearPage` removes it too.
    AddText(Strings::Repeat("\n", lines), "");
}

void DebugMenuPage::BeginBackground(Color color)
{
    const Ui::Node page(_pageContent);
    // `Color::Clear()` is the default argument and means that no colour was chosen, so passing it
    // gives a gray block, not a transparent one.
    const Ui::Node block = page.Block(color == Color::Clear() ? Color::Gray() : color).Named("Background");
    // Reusing the page's column options lays rows out alike inside and outside the block. The
    // block hangs under the page content, so beginning another one without ending this gives a
    // sibling, not a nested block.
    _currentPageControlParent = block.AsColumn(page.Get<Ui::ColumnLayout>()->Options());
}

void DebugMenuPage::RemoveItem(const Ref<Control>& item)
{
    // The erase count tells whether the row was listed here, so a row already removed is not
    // destroyed a second time.
    if (item && std::erase(_controls, item) > 0)
        item->Owner()->Destroy();
}

void DebugMenuPage::ClearPage()
{
    // The list is emptied before the first row is destroyed, so `_controls` never holds destroyed
    // rows during the loop. The current parent is left alone: with a block still open, later rows
    // go into it.
    for (const Ref<Control>& control : std::exchange(_controls, {}))
        control->Owner()->Destroy();
}

void DebugMenuPage::LogAndInvokeAction(const std::string& buttonText, const Action& action,
                                       const std::string& handlerName) const
{
    // Logging comes first so that the press is on record even if the action throws.
    // `typeid(*this)` gives the concrete page's class, and an empty action is logged with an empty
    // handler name.
    _logger->Log(Format("{0}->[{1}] caller `{2}()`", TypeName(typeid(*this)), buttonText, action ? handlerName : ""));
    if (action)
        action();
}

}
