/*
 * Builds a language row and binds it to one language. The builder makes a toggle row whose tick is
 * the checkmark, and Initialize then sets its text, state and group before it starts to listen.
 */
#include "ui_toolkit/settings/language/settings_language_entry_view.h"

#include "runtime/format.h"
#include "ui_toolkit/settings/settings_template.h"

namespace Tumbletile
{

void SettingsLanguageEntryView::Initialize(Language language, bool isOn, std::function<void(Language)> onLanguageChange,
                                           Ref<Ui::ToggleGroup> toggleGroup) const
{
    Owner()->SetName(Format("Language{0}", LanguageName(language)));
    _ui.titleText->SetText(LanguageTables::GetLanguageNameInNativeLanguage(language));
    // Set silently, so that showing the current language does not count as choosing it.
    _ui.toggle->SetIsOnWithoutNotify(isOn);
    _ui.toggle->SetGroup(std::move(toggleGroup));
    // Choosing another language can switch one row off and another on; only the one switched on
    // reports its language.
    _ui.toggle->OnValueChanged.Add([language, onLanguageChange](bool on) {
        if (on)
            onLanguageChange(language);
    });
}

Ref<SettingsLanguageEntryView> BuildLanguageEntryView(Ui::Node parent)
{
    const SettingsRow row = BuildSettingsRow(parent, "Language", RowKind::Toggle, "glyphs/globe");
    row.root.Get<Ui::Toggle>()->SetCheckmark(Kit::Icon(row.line, "icons/tick", 84));
    return row.root.Add<SettingsLanguageEntryView>({.titleText = row.parts.txtTitle, .toggle = row.root});
}

}
