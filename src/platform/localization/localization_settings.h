#pragma once

#include "engine/assets/data_asset.h"
#include "platform/localization/localization_dictionary.h"

namespace Tumbletile
{

/// Which languages the game offers, and their texts. Adding it to `Assets` installs it in `LocalizationController`.
class LocalizationSettings : public DataAsset
{
public:
    bool useOnlyEnglish = false;
    bool supportAllLanguages = true;
    std::vector<Language> supportedLanguages;

    /// Each holds a folder of JSON files for each language, named by its code.
    std::vector<std::string> jsonFolderPaths = {"text"};

    LocalizationDictionary englishLanguageDictionary{Language::English};
    std::vector<LocalizationDictionary> additionalLanguageDictionary;

    static constexpr std::string_view File = "config/localization.json";

    /// Start-up hook: reads config/localization.json and the texts that it names, and installs them.
    static void Install();

    /// Start-up hook, well before `Install`: has workers read the English texts and load the player's culture, which
    /// `Install` asks for, meanwhile.
    static void ReadAhead();

    bool IsLanguageSupported(Language language) const;

    /// The English one for a language that has none. A language's texts are read when it is first asked for.
    const LocalizationDictionary& GetLanguageDictionary(Language language);

    void Fields(JsonFields& field);
    void OnEnable() override;

private:
    void ReadDictionaries();
    void ReadTexts(LocalizationDictionary& dictionary) const;
    std::vector<std::string> FilesOf(Language language) const;

    /// A player reads one language, so the others' files wait until one of them is asked for, which spares the start
    /// reading the thirty-five files of each. Their dictionaries are made at once, in their order, and stay in place.
    std::vector<Language> _unread;
};

}
