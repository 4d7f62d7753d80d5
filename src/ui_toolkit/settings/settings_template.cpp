/*
 * Builds the settings window in code: its frame, top bar, scrolling list and a builder for each
 * kind of row. `BuildSettingsModal` puts the window together and hands the row builders to
 * `SettingsModal` as templates, which it instantiates later, once it has the entries to show. The
 * row builders start from `BuildSettingsRow`, which lays out the icon and the title, then append a
 * control if the row has one and attach the view to the row's root.
 */
#include "ui_toolkit/settings/settings_template.h"

#include "engine/ui/layout_element.h"
#include "kit/kit.h"
#include "ui_toolkit/modals/modal_template.h"
#include "ui_toolkit/settings/settings_modal.h"
#include "ui_toolkit/settings/views/settings_action_entry_view.h"
#include "ui_toolkit/settings/views/settings_boolean_entry_view.h"
#include "ui_toolkit/settings/views/settings_integer_slider_view.h"
#include "ui_toolkit/settings/views/settings_sprite_list_entry_view.h"
#include "ui_toolkit/settings/views/settings_string_list_entry_view.h"
#include "ui_toolkit/settings/views/settings_sub_panel_entry_view.h"
#include "ui_toolkit/settings/views/zq_toggle_switch.h"

namespace Tumbletile
{

namespace
{

// The row's minimum and preferred heights both start here, and the view multiplies them by the
// entry's `heightMultiplier`: 2 gives a row 248 high.
constexpr float RowHeight = 124;
// The height of the well. The list inside shows 32 less, 1123, because its area is inset by 16 at
// the top and at the bottom.
constexpr float ListHeight = 1155;

Ref<SettingsEntryView> BuildBooleanRow(Ui::Node parent)
{
    // A button and not a toggle row, because the view listens to the row's button and flips the
    // switch itself after any question.
    const SettingsRow row = BuildSettingsRow(parent, "Boolean", RowKind::Button);
    return row.root.Add<SettingsBooleanEntryView>(row.parts, BuildToggleSwitch(row.line));
}

Ref<SettingsEntryView> BuildStringListRow(Ui::Node parent)
{
    // A plain row has no button of its own, so the dropdown is what takes the taps.
    const SettingsRow row = BuildSettingsRow(parent, "StringList", RowKind::Plain);
    return row.root.Add<SettingsStringListEntryView>(row.parts, Kit::Dropdown(row.line, "Choice"));
}

Ref<SettingsEntryView> BuildIntegerRow(Ui::Node parent)
{
    const SettingsRow row = BuildSettingsRow(parent, "Integer", RowKind::Plain);
    const Ui::Node slider = Kit::Slider(row.line, "Slider");
    // The fixed width keeps the number's length from changing the layout: 5 and 100 take the same
    // 90.
    return row.root.Add<SettingsIntegerSliderView>(row.parts, slider, Kit::Body(row.line, {}).Width(90));
}

Ref<SettingsEntryView> BuildSpriteListRow(Ui::Node parent)
{
    const SettingsRow row = BuildSettingsRow(parent, "SpriteList", RowKind::Button);
    return row.root.Add<SettingsSpriteListEntryView>(row.parts, Kit::Icon(row.line, {}, 96));
}

Ref<SettingsEntryView> BuildSubPanelRow(Ui::Node parent)
{
    const SettingsRow row = BuildSettingsRow(parent, "SubPanel", RowKind::Button);
    // The view does not get this arrow, so it stays visible. In an action row the view gets it and
    // shows or hides it by the entry's `showArrow`.
    BuildRowArrow(row.line);
    return row.root.Add<SettingsSubPanelEntryView>(row.parts);
}

Ref<SettingsEntryView> BuildActionRow(Ui::Node parent)
{
    const SettingsRow row = BuildSettingsRow(parent, "Action", RowKind::Button);
    return row.root.Add<SettingsActionEntryView>(row.parts, BuildRowArrow(row.line));
}

Ref<SettingsEntryView> BuildHeaderRow(Ui::Node parent)
{
    const SettingsRow row = BuildSettingsRow(parent, "Header", RowKind::Plain);
    return row.root.Add<SettingsHeaderEntryView>(row.parts);
}

Ref<SettingsTopBar> BuildTopBar(const Kit::DialogParts& dialog)
{
    const Ui::Node back = Kit::RoundButton(dialog.card, "SettingsBack", Tone::Calm, "glyphs/left", 124);
    // Taken out of the card's layout, so that it can sit at the corner and the other parts do not
    // move when it is shown or hidden.
    back.IgnoreLayout().CenterAt(Ui::Anchor::TopLeft, {38, -34});

    // The slot keeps its height while a sub-panel hides the button, so that the card stays where it is.
    const Vector2 size = {460, 144};
    // The label is blank until `TakeControl` or a sub-panel gives it a key.
    const auto close = Kit::Button(dialog.footer.Row().Height(size.y), "SettingsClose", Tone::Go, " ", {.size = size});
    return dialog.card.Add<SettingsTopBar>({
        .btnBack = back,
        .btnSecondary = close,
        .txtSecondaryButton = close.label.Add<LocalizedRichText>(),
        .txtTitle = dialog.title.Add<LocalizedRichText>(),
    });
}

}

SettingsRow BuildSettingsRow(Ui::Node parent, std::string name, RowKind kind, const Kit::Art& icon,
                             const Kit::Text& title)
{
    const Ui::Node root = parent.Child(std::move(name));
    const auto layout = root.Add<Ui::LayoutElement>();
    layout->SetMinHeight(RowHeight);
    layout->SetPreferredHeight(RowHeight);

    // A button row has its `Ui::Button` on the root, where `btn` is looked up below. The other
    // kinds leave `btn` empty, which `SettingsEntryView::SetInteractable` allows for.
    const Ui::Node line = kind == RowKind::Button   ? Kit::MakePressable<Ui::Button>(root)
                          : kind == RowKind::Toggle ? Kit::MakePressable<Ui::Toggle>(root)
                                                    : root.Child("Line");
    line.AsRow({.spacing = 24, .padding = Ui::Insets::Symmetric(28, 0)});
    // This counts for a row that is used without a view. `SettingsEntryView::Initialize` decides
    // it again from the entry's icon.
    const Ui::Node disc = line.Icon(Kit::Frames::GlossyDisc(Tone::Calm), 92).Active(static_cast<bool>(icon.sprite));
    const Ui::Node glyph = Kit::Icon(disc, icon, 52).Offset({0, 4});
    const Ui::Node label = Kit::Label(line, title, {.size = 48, .outline = {}, .align = TextAlign::Left});
    // The title takes up the free width, which pushes a control that is appended later to the
    // right end of the line.
    label.Tint(Kit::Palette::Ink).Grow();
    return {root, line, {.txtTitle = label, .iconHolder = disc, .icon = glyph, .btn = root->Get<Ui::Button>()}};
}

Ui::Node BuildRowArrow(Ui::Node line)
{
    return Kit::Icon(line, "glyphs/right", 52).Tint(Kit::Palette::FaintInk);
}

Ref<SceneObject> BuildSettingsSeparator(Ui::Node parent)
{
    const Ui::Node separator = parent.Child("Separator").Height(4);
    // The inset of 28 on both sides equals the rows' padding, so the separator starts and ends
    // level with their contents.
    separator.Icon(Kit::Frames::Rounded(2)).Tint(Kit::Palette::Ink.WithAlpha(0.12f)).Fill(Ui::Insets::Symmetric(28, 0));
    return separator;
}

Ref<SettingsModal> BuildSettingsModal(Ui::Node parent, Ref<SettingsEntries> entries)
{
    ModalFrame frame = BuildModalFrame(parent, "SettingsWindow");
    const auto dialog =
        Kit::Dialog(frame.inner, "Frame", Localized("ml_settings_modal_title", "Settings"), {.dim = false});

    // The window brings its own blocker, and fits the dialog to the safe area itself.
    dialog.dim.Hidden();
    dialog.window->SetParent(dialog.root.Object(), Keep::LocalPose);
    frame.setup.btnClose = dialog.close.Named("SettingsExit");
    dialog.close.Get<Kit::BackKeyShortcut>()->SetEnabled(false);

    const Ui::Node well = dialog.body.Image(Kit::Frames::Well()).Named("Well").Height(ListHeight);
    // Holds both the rows and the sub-panels, and clips them, so that a sub-panel that swipes in
    // is seen only within the well.
    const Ui::Node area = well.Child("Area").Fill({.top = 16, .bottom = 16}).Clipped();
    // Still empty here. `SettingsModal::Setup` fills it with a row and a separator for each entry.
    const Ui::Scroller list = area.ScrollColumn({.align = Ui::Anchor::Top});
    // Created after the list and before the "SubPanels" node, so that it covers the rows but lies
    // under the sub-panels. It stays hidden until `AddSubPanel` turns it on.
    const Ui::Node blocker = Kit::Blocker(area).Hidden();
    return frame.root.Add<SettingsModal>({
        .window = frame.setup,
        .settingsEntries = std::move(entries),
        .entriesParent = list.content,
        .subPanelsParent = area.Child("SubPanels"),
        .entriesBlocker = blocker,
        .topBar = BuildTopBar(dialog),
        .separatorTemplate = BuildSettingsSeparator,
        .booleanEntryTemplate = BuildBooleanRow,
        .stringListEntryTemplate = BuildStringListRow,
        .integerTemplate = BuildIntegerRow,
        .spritesTemplate = BuildSpriteListRow,
        .subPanelTemplate = BuildSubPanelRow,
        .actionTemplate = BuildActionRow,
        .headerTemplate = BuildHeaderRow,
        .confirmationPromptTemplate = BuildConfirmationPrompt,
    });
}

}
