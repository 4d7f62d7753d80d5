/*
 * Shows a modal alert with a title, a message and a list of buttons on a canvas that is kept and
 * reused. Alert stores the contents in the single instance, activates it and redraws; a press
 * closes it and then runs the action with the same index. Sizes are worked out in screen pixels
 * and converted to canvas units while drawing, so a change of screen size rebuilds the window.
 */
#include "debug/dialog/editor_ui_dialog.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "runtime/strings.h"

#include <cmath>

namespace Tumbletile
{
namespace
{

constexpr float FontShareOfWidth = 0.03f;
constexpr std::size_t MostButtonsInARow = 2;

}

Ref<EditorUiDialog> EditorUiDialog::Instance()
{
    static Ref<EditorUiDialog> instance;
    // The dialog is created at the first use, and again if the reference has become empty.
    if (!instance)
        instance = Create();
    return instance;
}

Ref<EditorUiDialog> EditorUiDialog::Create()
{
    const Ui::Node canvas = Kit::Canvas("ZQLibGUIDialog", Kit::Layer::Debug);
    canvas.Block(Color::Black().WithAlpha(0.25f)).Named("ZQLibGUIDialogBackground");
    return canvas.Add<EditorUiDialog>();
}

// Replaces whatever the dialog showed before: there is one dialog and no queue, so a second call
// drops the first alert's buttons and actions.
void EditorUiDialog::Alert(std::string title, std::string message, std::vector<std::string> buttonList,
                           Actions actionList)
{
    EditorUiDialog& dialog = *Instance();
    dialog._title = std::move(title);
    dialog._message = std::move(message);
    dialog._buttonList = std::move(buttonList);
    dialog._actionList = std::move(actionList);
    dialog.Owner()->SetActive(true);
    dialog.Redraw();
}

void EditorUiDialog::Close()
{
    Owner()->SetActive(false);
}

float EditorUiDialog::GetWindowWidth() const
{
    return Screen::Size().x;
}

float EditorUiDialog::GetWindowHeight() const
{
    return Screen::Size().y;
}

void EditorUiDialog::OnCreate()
{
    Screen::OnResized().Add(this, &EditorUiDialog::Redraw);
}

// Builds the window anew from the stored contents. The old one has to go first, or each alert and
// resize would leave another window on the canvas.
void EditorUiDialog::Redraw()
{
    if (_window)
        _window->Destroy();
    const Ui::Node window = Ui::Node(Owner()).Image(Kit::Frames::Rounded(12), Kit::Plain::Ground).Named("Window");
    _window = window.At(Ui::Anchor::Center).AsColumn({.spacing = 30, .padding = Ui::Insets::All(40)});
    OnGUIWindow(window);
}

void EditorUiDialog::OnGUIWindow(const Ui::Node& window)
{
    constexpr float WidthFactor = 0.75f;
    constexpr float MaxWidth = 900;
    DrawTitle(window, WidthFactor, MaxWidth);
    DrawMessage(window, WidthFactor, MaxWidth);
    DrawButtons(window, WidthFactor, MaxWidth);
}

void EditorUiDialog::DrawTitle(const Ui::Node& window, float widthFactor, float maxWidth) const
{
    if (!_title.empty())
        window.Label(_title, {.size = FontSize()}, {.color = Kit::Plain::Accent})
            .Width(BlockWidth(widthFactor, maxWidth));
}

void EditorUiDialog::DrawMessage(const Ui::Node& window, float widthFactor, float maxWidth) const
{
    if (!_message.empty())
        window.Label(_message, {.size = FontSize()}, {.color = Kit::Plain::Ink})
            .Width(BlockWidth(widthFactor, maxWidth));
}

void EditorUiDialog::DrawButtons(const Ui::Node& window, float widthFactor, float maxWidth)
{
    const Ui::LineOptions options = {.spacing = 12};
    // Two buttons still fit side by side; from three on they are stacked.
    const Ui::Node line = _buttonList.size() <= MostButtonsInARow ? window.Row(options) : window.Column(options);
    line.Width(BlockWidth(widthFactor, maxWidth));
    // Goes from the last button to the first, so for "OK", "Cancel" the row reads CANCEL, OK. The
    // decrement inside the condition lets the unsigned index stop after 0, and an empty list draws
    // no button.
    for (std::size_t index = _buttonList.size(); index-- > 0;)
    {
        const std::string caption = Strings::ToUpper(_buttonList[index]);
        // The handler keeps the index in the caller's list, so the reversed drawing order does not
        // affect which action runs.
        Kit::Plain::Button(line, caption, caption).Get<Ui::Button>()->OnClick.Add(this, [this, index] {
            Press(index);
        });
    }
}

// Works on a copy of the actions, because an action that calls Alert replaces _actionList while it
// is still running.
void EditorUiDialog::Press(std::size_t index)
{
    // Closed first, so that the action can show the next alert.
    const Actions actions = _actionList;
    Close();
    // A button without an action of its own, or with an empty one, just closes the dialog.
    if (index < actions.size() && actions[index])
        actions[index]();
}

float EditorUiDialog::ToUnits(float pixels) const
{
    return pixels / Owner()->Get<Ui::Canvas>()->ScaleFactor();
}

float EditorUiDialog::BlockWidth(float widthFactor, float maxWidth) const
{
    // The limit applies in pixels, before the conversion: a screen 1000 wide gives 750, and one
    // 1600 wide gives 900 instead of 1200.
    return ToUnits(std::min(GetWindowWidth() * widthFactor, maxWidth));
}

float EditorUiDialog::FontSize() const
{
    // Truncated to whole pixels first: a width of 1080 gives 32.4, so 32, which is then divided by
    // the canvas scale.
    return ToUnits(std::trunc(GetWindowWidth() * FontShareOfWidth));
}

}
