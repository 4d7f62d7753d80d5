/*
 * Ties a row to its entry and keeps it up to date. `Initialize` applies the entry's looks, lets
 * the derived view wire its control in `Setup`, and then fills in the value through `UpdateUi`.
 * Each opening repeats `UpdateUi`, while a change of language renews just the title.
 */
#include "ui_toolkit/settings/views/settings_entry_view.h"

#include "engine/ui/layout_element.h"
#include "kit/pictures.h"
#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

namespace
{

void Align(Ui::Label& label, TextAnchor anchor)
{
    if (anchor < TextAnchor::UpperLeft || anchor > TextAnchor::LowerRight)
        throw ArgumentOutOfRangeException("alignment");
    const int index = static_cast<int>(anchor);
    label.SetAlignment(static_cast<TextAlign>(index % 3), static_cast<TextVerticalAlign>(index / 3));
}

}

void SettingsEntryView::Initialize(Ref<SettingsEntryAbstract> entry, SettingsRowHost host)
{
    _entry = entry;
    _host = std::move(host);
    entry->playSoundOnClick = _row.playSoundOnClick;
    Owner()->SetName("Setting" + entry->Name());

    Align(*_row.txtTitle, entry->alignment);
    _row.txtTitle->SetColor(entry->color);
    _row.iconHolder->SetActive(!entry->icon.empty());
    if (!entry->icon.empty())
        _row.icon->SetSprite(Kit::Art(entry->icon).sprite);

    const auto layout = Owner()->Get<Ui::LayoutElement>();
    // Multiplies the height that is there now, so a second call would scale it again: 124 at 1.5
    // gives 186, and then 279.
    layout->SetPreferredHeight(layout->PreferredHeight() * entry->heightMultiplier);
    layout->SetMinHeight(layout->MinHeight() * entry->heightMultiplier);

    Setup();
    UpdateUi();
}

void SettingsEntryView::OnEnable()
{
    LocalizationController::OnLocalizationUpdateEvent().Add(this, &SettingsEntryView::UpdateTitle);
}

void SettingsEntryView::OnDisable()
{
    LocalizationController::OnLocalizationUpdateEvent().Remove(this, &SettingsEntryView::UpdateTitle);
}

void SettingsEntryView::SetInteractable(bool interactable)
{
    if (_row.btn)
        _row.btn->SetInteractable(interactable);
}

void SettingsEntryView::UpdateUi()
{
    RefreshValue();
    UpdateTitle();
    SetInteractable(_entry->enabled);
    Owner()->SetActive(_entry->ShouldShow());
}

void SettingsEntryView::UpdateTitle() const
{
    // `OnEnable` subscribes without waiting for `Initialize`, so the event can arrive before there
    // is an entry.
    if (_entry)
        _row.txtTitle->SetText(_entry->Title());
}

}
