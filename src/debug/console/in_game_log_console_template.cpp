/*
 * Builds the log console's object tree in code: a canvas holding a hidden window and the popup,
 * with the manager component on the canvas itself. The manager receives references to the parts it
 * drives, and a row template that it can call whenever it needs another row. Texts that change at
 * run time start empty here and belong to the components that are given their labels.
 */
#include "debug/console/in_game_log_console_template.h"

#include "debug/console/in_game_debug_log_item_custom.h"
#include "debug/console/in_game_debug_log_manager_custom.h"
#include "debug/console/in_game_debug_popup_custom.h"
#include "debug/debug_canvas_order.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "kit/kit.h"
#include "ui_toolkit/helpers/draggable_button.h"

namespace Tumbletile
{
namespace
{

namespace Plain = Kit::Plain;
using Ui::Insets;

constexpr float Margin = 16;

Ref<Ui::Label> LabelOf(const Kit::LabelledParts& parts)
{
    return parts.label.Get<Ui::Label>();
}

// Builds one log entry as a column: first the line with header and buttons, then the message, then
// the trace. The order of creation is the order on screen, so moving a statement moves its part.
Ref<InGameDebugLogItemCustom> BuildRow(Ref<SceneObject> list)
{
    const Ui::Node row = Ui::Node(list).Column({.spacing = 8, .padding = Insets::All(Margin)}).Named("LogRow");
    // The background is a child of the row as well; IgnoreLayout keeps the column from giving it a
    // place of its own among the texts.
    row.Icon(Kit::Frames::Rounded(12)).Tint(Plain::Surface).IgnoreLayout();
    // The time and kind share a line with the buttons, so that a row of one line stays low.
    const Ui::Node line = Plain::Row(row);
    // The header takes what the fixed widths leave: the three buttons use 150 + 270 + 130 = 550
    // units, besides the spacing.
    const Ui::Node header = Plain::Label(line, "").Grow();
    const Kit::LabelledParts expand = Plain::Button(line.Column().Width(150), "LogTrace", "Trace");
    const Kit::LabelledParts suppress = Plain::Button(line.Column().Width(270), "SuppressPopup", "Suppress Popup");
    const Kit::LabelledParts mail = Plain::Button(line.Column().Width(130), "MailLog", "Mail", Tone::Go);
    const Ui::Node message = Plain::Label(row, "");
    const Ui::Node trace = Plain::Code(row, "").Tint(Plain::Ink.WithAlpha(0.7f));
    return row.Add<InGameDebugLogItemCustom>({
        .header = header.Get<Ui::Label>(),
        .message = message.Get<Ui::Label>(),
        .trace = trace.Get<Ui::Label>(),
        .expandButton = expand.Get<Ui::Button>(),
        .expandText = LabelOf(expand),
        .suppressPopupTransform = suppress.Get<Ui::Button>(),
        .suppressPopupText = LabelOf(suppress),
        .mailButton = mail.Get<Ui::Button>(),
    });
}

// Builds the popup as a handle with two buttons. The popup component sits on the handle, so hiding
// its owner hides the counts and the close button together.
Ref<InGameDebugPopupCustom> BuildPopup(Ui::Node canvas)
{
    const Ui::Node handle =
        canvas.Row({.spacing = 8}).Named("LogPopup").Width(520).At(Ui::Anchor::TopRight, {-280, -260});
    // Of the handle's 520 units the close button takes 90 and the gap 8, which leaves 422 for this
    // one. Its own caption stays empty because the counts are a separate label inside it.
    const Ui::Node button = Plain::Button(handle, "LogPopupButton", "", Tone::Event).Grow();
    const Ui::Node counts = Kit::Label(button, "", {.size = 30, .outline = {}, .wrap = false});
    const Ui::Node close = Plain::Button(handle.Column().Width(90), "LogPopupClose", "X", Tone::Danger);
    // The drag component is added to the handle but is given the inner button, the one whose press
    // opens the window.
    return handle.Add<InGameDebugPopupCustom>({
        .myButton = handle.Add<DraggableButton>(button.Get<Ui::Button>()),
        .closeButton = close.Get<Ui::Button>(),
        .counts = counts.Fill(Insets::Symmetric(Margin, 0)).Get<Ui::Label>(),
        .canvasGroup = handle.Get<Ui::CanvasGroup>(),
    });
}

}

Ref<InGameDebugLogManagerCustom> BuildInGameLogConsole()
{
    const Ui::Node canvas =
        Kit::Canvas("InGameLogConsoleCustom", Kit::Layer::SystemDialogs, {}, DebugCanvasOrder::LogConsole);
    const Plain::PageParts window = Plain::Page(canvas, "LogWindow", "Log");
    window.root.Fill().Hidden();
    const Kit::LabelledParts clear = Plain::Button(window.header.Column().Width(180), "LogClear", "Clear");
    // Clear was added to a header that already had its close button, so the close button is moved
    // behind it to stay last.
    window.close.Named("LogClose")->SetAsLastSibling();
    // The initializers run in the order written, so the popup is created after the window and
    // comes later among the canvas's children.
    return canvas.Add<InGameDebugLogManagerCustom>({
        .window = window.root.Object(),
        .list = window.body.Object(),
        .scroll = window.view.Get<Ui::ScrollView>(),
        .title = window.title.Get<Ui::Label>(),
        .clearButton = clear.Get<Ui::Button>(),
        .closeButton = window.close.Get<Ui::Button>(),
        .popup = BuildPopup(canvas),
        .rowTemplate = [](Ref<SceneObject> list) { return Instantiate(BuildRow, std::move(list)); },
    });
}

}
