/*
 * Builds a debug page that switches the game's language and lists the texts of the language in
 * use. The page is filled once: status rows, then the language dropdown, then one row of texts for
 * each key group. Picking a language calls the localization controller, and its update event comes
 * back to the page, which throws the old text rows away and adds new ones. The field with the
 * current rows is what links one update to the next.
 */
#include "debug/pages/localization_controller_debug_menu.h"

#include "engine/host/application.h"
#include "foundation/utilities/color_utilities.h"
#include "platform/localization/localization_controller.h"
#include "platform/localization/localization_dictionary.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;

std::string GetStatus()
{
    return Format("Controller language: {0}", LanguageName(LocalizationController::CurrentLanguage()));
}

const LocalizationDictionary* ShownDictionary()
{
    // The fallback dictionary stands in when the current language has none. The result can still
    // be null, so callers must check it.
    const LocalizationDictionary* current = LocalizationController::CurrentLanguageDictionary();
    return current ? current : LocalizationController::FallbackLanguageDictionary();
}

OrderedMap<std::string, std::string> LinesByGroup(const StringStringDictionary& texts)
{
    OrderedMap<std::string, std::string> groups;
    for (const std::string& key : texts.Keys())
    {
        // The group is the part before the first underscore: "menu_play_title" goes to "menu". A
        // key without an underscore makes find return npos, so the whole key becomes its group.
        std::string& lines = groups[key.substr(0, key.find('_'))];
        lines += (lines.empty() ? "" : "\n") + key + " : " + ToWhite(*texts.Find(key));
    }
    return groups;
}

}

void LocalizationControllerDebugMenu::OnStart()
{
    const Language detected = Application::Language();
    AddLongText("", GetStatus);
    AddLongText("", Format("Detected app language: {0} ({1})", LanguageName(detected),
                           LocalizationController::GetISOCountryCodeFromLanguage(detected)));
    AddLanguageChooser();
    OnLocalizationUpdate();
    LocalizationController::OnLocalizationUpdateEvent().Add(this,
                                                            &LocalizationControllerDebugMenu::OnLocalizationUpdate);
}

void LocalizationControllerDebugMenu::AddLanguageChooser()
{
    const std::vector<Language> languages = LocalizationController::GetSupportedLanguages();
    std::vector<std::string> names;
    for (const Language language : languages)
        names.emplace_back(LanguageName(language));

    const auto chooser =
        AddDropdown(names, [languages](int index) { LocalizationController::ChangeLanguage(languages.at(index)); });
    // Shows the current language without running the callback, which would change the language
    // again. A current language outside the supported list leaves the dropdown untouched.
    if (const auto current = std::ranges::find(languages, LocalizationController::CurrentLanguage());
        current != languages.end())
        chooser->SelectOptionWithoutNotifying(static_cast<int>(current - languages.begin()));
}

void LocalizationControllerDebugMenu::OnLocalizationUpdate()
{
    // The exchange empties the field before the rows are removed, so it holds just the rows added
    // below.
    for (const Ref<TextControl>& row : std::exchange(_currentLocalizationView, {}))
        RemoveItem(row);
    if (const LocalizationDictionary* dictionary = ShownDictionary())
        for (const auto& [group, lines] : LinesByGroup(dictionary->GetData()))
            _currentLocalizationView.push_back(AddLongText(ToYellow(group), ToGray(lines)));
}

}
