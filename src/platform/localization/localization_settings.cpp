/*
 * Reads the language configuration and owns the dictionaries. Install loads the fields, fills the
 * English dictionary, makes empty ones for the other supported languages, and only then registers
 * the asset, whose OnEnable hands it to LocalizationController. The other languages' files are
 * read inside GetLanguageDictionary, on the first request for each, with _unread recording which
 * still wait.
 */
#include "platform/localization/localization_settings.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/json_asset.h"
#include "platform/localization/localization_controller.h"
#include "runtime/culture.h"
#include "runtime/jobs.h"
#include "runtime/log.h"

#include <algorithm>

namespace Tumbletile
{

void LocalizationSettings::Install()
{
    auto settings = std::make_shared<LocalizationSettings>();
    Assets::LoadInto(File, *settings);
    // The dictionaries must exist before Assets::Add, because adding the asset installs it in the
    // controller, which then applies a language.
    settings->ReadDictionaries();
    Assets::Add("LocalizationSettings", std::move(settings));
}

void LocalizationSettings::ReadAhead()
{
    // The installed controller looks for the player's language in their culture's region, which ICU takes a few
    // milliseconds to load. Cultures are loaded once, under a lock, on whichever thread asks first.
    Jobs::Enqueue([] { Culture::Current(); });
    // A temporary copy, needed only to learn the folder paths. Install loads the file again for
    // the settings that stay.
    LocalizationSettings settings;
    Assets::LoadInto(File, settings);
    for (const std::string& file : settings.FilesOf(Language::English))
        Assets::ReadAhead<LocalizationDictionary::Texts>(file);
}

bool LocalizationSettings::IsLanguageSupported(Language language) const
{
    // English is supported whatever the flags say, since every fallback ends there. For the rest,
    // useOnlyEnglish overrules both other fields, and supportAllLanguages makes the list
    // irrelevant.
    if (language == Language::English)
        return true;
    return !useOnlyEnglish && (supportAllLanguages || std::ranges::count(supportedLanguages, language) > 0);
}

const LocalizationDictionary& LocalizationSettings::GetLanguageDictionary(Language language)
{
    if (language == Language::English)
        return englishLanguageDictionary;
    const auto found = std::ranges::find(additionalLanguageDictionary, language, &LocalizationDictionary::GetLanguage);
    if (found != additionalLanguageDictionary.end())
    {
        // The erase count is above zero only on the first request for a language, so its files are
        // read and checked against English just once.
        if (std::erase(_unread, language) > 0)
        {
            ReadTexts(*found);
            found->Validate(englishLanguageDictionary);
        }
        return *found;
    }
    Log::Info(Format("Localization Dictionary for {0} not found! Using English.", LanguageName(language)));
    return englishLanguageDictionary;
}

void LocalizationSettings::Fields(JsonFields& field)
{
    // The file stores languages as codes. The present list is turned into codes, the fields may
    // replace them, and the list is rebuilt from the result, so the same function serves both
    // directions.
    std::vector<std::string> codes;
    for (const Language language : supportedLanguages)
        codes.push_back(LanguageTables::GetISOCountryCodeFromLanguage(language).value_or(""));

    field("useOnlyEnglish", useOnlyEnglish);
    field("supportAllLanguages", supportAllLanguages);
    field("supportedLanguages", codes);
    field("jsonFolderPaths", jsonFolderPaths);

    supportedLanguages.clear();
    for (const std::string& code : codes)
    {
        supportedLanguages.push_back(LanguageTables::GetLanguageFromISOLanguageCode(code));
        // An unknown code stops the load with an exception instead of being dropped from the list.
        if (supportedLanguages.back() == Language::Unknown)
            throw JsonException("there is no language with the code " + code, "supportedLanguages");
    }
}

void LocalizationSettings::OnEnable()
{
    LocalizationController::SetSettings(this);
    LocalizationController::Initialize();
}

void LocalizationSettings::ReadDictionaries()
{
    // English comes first because the other dictionaries fall back on its texts for their
    // quotations and are validated against its keys.
    ReadTexts(englishLanguageDictionary);
    for (const Language language : LanguageTables::AllLanguages())
    {
        if (language == Language::English || LanguageTables::IsUnhandledLanguage(language) ||
            !IsLanguageSupported(language))
            continue;
        additionalLanguageDictionary.emplace_back(language);
        _unread.push_back(language);
    }
}

void LocalizationSettings::ReadTexts(LocalizationDictionary& dictionary) const
{
    // Later files overwrite earlier ones, so a folder further along jsonFolderPaths takes
    // precedence.
    for (const std::string& file : FilesOf(dictionary.GetLanguage()))
        dictionary.AddJsonData(Assets::Load<LocalizationDictionary::Texts>(file));
    // Runs after all files are merged, so a text may quote a key from any of them.
    dictionary.FormatKeysReferencingAnotherKey(&englishLanguageDictionary);
}

std::vector<std::string> LocalizationSettings::FilesOf(Language language) const
{
    // Throws for a language that has no code.
    const std::string code = LanguageTables::GetISOCountryCodeFromLanguage(language).value();
    std::vector<std::string> files;
    for (const std::string& folder : jsonFolderPaths)
        std::ranges::copy(AssetFiles::List(folder + "/" + code, ".json"), std::back_inserter(files));
    return files;
}

}
