/*
 * Steps the game's language backwards and forwards and shows the localization settings that limit
 * the choice. Setup reads the settings once and builds the list to step through. UpdateView, which
 * runs when the panel opens, finds the place of the current language, and ChangeLanguage moves on
 * from there.
 */
#include "debug/floating/debug_floating_language.h"

#include "debug/floating/debug_floating_page_template.h"
#include "kit/kit.h"
#include "platform/localization/localization_controller.h"
#include "platform/localization/localization_settings.h"
#include "runtime/enum_names.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile
{

void DebugFloatingLanguage::Setup()
{
    _ui.nextLanguage->OnClick.Clear();
    _ui.previousLanguage->OnClick.Clear();
    // Without settings both flags stay false, and English is the only language to step through.
    if (const auto settings = LocalizationController::Settings())
    {
        _useOnlyEnglish = settings->useOnlyEnglish;
        _supportAllLanguages = settings->supportAllLanguages;
    }
    _supportedLanguages = {Language::English};
    if (!_useOnlyEnglish && !_supportAllLanguages)
    {
        if (const auto settings = LocalizationController::Settings())
            _supportedLanguages.insert(_supportedLanguages.end(), settings->supportedLanguages.begin(),
                                       settings->supportedLanguages.end());
    }
    _ui.nextLanguage->OnClick.Add(this, [this] { ChangeLanguage(1); });
    _ui.previousLanguage->OnClick.Add(this, [this] { ChangeLanguage(-1); });
}

void DebugFloatingLanguage::UpdateView()
{
    _ui.useOnlyEnglishText->SetText(Format("Only English: {0}", _useOnlyEnglish ? "True" : "False"));
    _ui.supportAllLanguagesText->SetText(Format("All Languages: {0}", _supportAllLanguages ? "True" : "False"));
    ShowLanguage();
    const Language current = LocalizationController::CurrentLanguage();
    // With all languages supported the index is the language's own value, otherwise its place in
    // the list. A language that is not in the list gives -1, from which Next goes to 0 and
    // Previous to the last entry.
    if (_supportAllLanguages)
        _currentLanguageIndex = static_cast<int>(current);
    else
    {
        const auto found = std::ranges::find(_supportedLanguages, current);
        _currentLanguageIndex =
            found == _supportedLanguages.end() ? -1 : static_cast<int>(found - _supportedLanguages.begin());
    }
}

void DebugFloatingLanguage::ChangeLanguage(int step)
{
    if (_useOnlyEnglish)
        return;
    // Stepping through all languages casts the index back to Language, so it relies on the values
    // running from 0 to LastOfAllLanguages without gaps.
    const int last = _supportAllLanguages ? LastOfAllLanguages : static_cast<int>(_supportedLanguages.size()) - 1;
    _currentLanguageIndex += step;
    // Wraps at both ends: with last = 3, a step of 1 from 3 gives 4 and so 0, and a step of -1
    // from 0 gives 3.
    if (_currentLanguageIndex > last)
        _currentLanguageIndex = 0;
    else if (_currentLanguageIndex < 0)
        _currentLanguageIndex = last;
    LocalizationController::ChangeLanguage(_supportAllLanguages ? static_cast<Language>(_currentLanguageIndex)
                                                                : _supportedLanguages.at(_currentLanguageIndex));
    ShowLanguage();
}

void DebugFloatingLanguage::ShowLanguage() const
{
    // Read back from the controller, not from the index, so the label tells which language is in
    // force.
    _ui.languageText->SetText(Format("Language: {0}", LanguageName(LocalizationController::CurrentLanguage())));
}

Ref<DebugFloatingLanguage> BuildDebugFloatingLanguage()
{
    namespace Plain = Kit::Plain;
    FloatingPageParts parts = BuildFloatingPageParts("Language", FloatingPageButtonPlace(1));
    const Ui::Node panel = parts.panel;
    // The three labels stay empty until UpdateView fills them.
    const auto onlyEnglish = Plain::Label(panel, "");
    const auto allLanguages = Plain::Label(panel, "");
    const auto language = Plain::Label(panel, "");
    const auto row = Plain::Row(panel);
    const auto previous = Plain::Button(row, "PreviousLanguage", "Previous");
    const auto next = Plain::Button(row, "NextLanguage", "Next");
    return parts.root.Add<DebugFloatingLanguage>({
        .page = parts.wiring,
        .useOnlyEnglishText = onlyEnglish,
        .supportAllLanguagesText = allLanguages,
        .languageText = language,
        .nextLanguage = next,
        .previousLanguage = previous,
    });
}

}
