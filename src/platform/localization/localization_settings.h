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

    /// Start-up hook: reads config/localization.json and the texts that it names, and installs them.
    static void Install();

    bool IsLanguageSupported(Language language) const;

    /// The English one for a language that has none.
    const LocalizationDictionary& GetLanguageDictionary(Language language) const;

    void Fields(JsonFields& field);
    void OnEnable() override;

private:
    void ReadDictionaries();
    void ReadTexts(LocalizationDictionary& dictionary) const;
};

}
