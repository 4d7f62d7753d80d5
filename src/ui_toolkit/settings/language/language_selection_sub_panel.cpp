/*
 * Fills the language panel with one row and one divider for each supported language. The rows
 * share a toggle group, start with the current language switched on, and hand the chosen language
 * to the localization controller.
 */
#include "ui_toolkit/settings/language/language_selection_sub_panel.h"

#include "platform/localization/localization_controller.h"
#include "ui_toolkit/settings/settings_template.h"
#include "ui_toolkit/settings/sub_panel_template.h"

#include <algorithm>

namespace Tumbletile
{

void LanguageSelectionSubPanel::Setup()
{
    std::vector<Language> languages = LocalizationController::GetSupportedLanguages();
    // Ordered by comparing the Language values, not the names that the rows show.
    std::ranges::sort(languages);
    for (const Language language : languages)
    {
        const bool isCurrent = language == LocalizationController::CurrentLanguage();
        Instantiate(_ui.languageEntryView, _ui.content)
            ->Initialize(language, isCurrent, LocalizationController::ChangeLanguage, _ui.toggleGroup);
        Instantiate(_ui.divider, _ui.content);
    }
}

Ref<SettingsSubPanel> BuildLanguageSubPanel(Ui::Node parent)
{
    const ModalFrame frame = BuildSubPanelFrame(parent, "LanguageSubPanel");
    // The group sits on the panel's root, so each row created later in Setup can join the same
    // one.
    return frame.root.Add<LanguageSelectionSubPanel>({
        .window = frame.setup,
        .content = frame.inner,
        .toggleGroup = frame.root.Add<Ui::ToggleGroup>(),
        .languageEntryView = BuildLanguageEntryView,
        .divider = BuildSettingsSeparator,
    });
}

}
