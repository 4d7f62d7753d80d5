#pragma once

#include "platform/localization/language.h"
#include "platform/localization/string_string_dictionary.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

/// The texts of one language. A text may quote another as "@@other_key@@".
class LocalizationDictionary
{
public:
    using Texts = OrderedMap<std::string, std::string>;

    explicit LocalizationDictionary(Language language) : _language(language) {}

    Language GetLanguage() const { return _language; }
    std::optional<std::string> TryGetValue(const std::string& key) const;

    /// The first key that has this text.
    std::optional<std::string> TryGetKey(std::string_view value) const;

    const StringStringDictionary& GetData() const { return _data; }
    int GetKeyCount() const { return static_cast<int>(_data.Keys().size()); }
    void Clear() { _data.Clear(); }

    /// Merges one file's texts. A later file wins.
    void AddJsonData(const Texts& jsonData);

    /// Fills in quotations, one level deep. A text that quotes a key which neither dictionary has stays as it is.
    void FormatKeysReferencingAnotherKey(const LocalizationDictionary* englishDictionaryFallback);

    /// Logs and returns the English keys that this dictionary lacks.
    std::vector<std::string> Validate(const LocalizationDictionary& englishDictionary) const;

private:
    Texts FindKeysReferencingAnotherKey() const;
    bool TryFormatAllPendingKeys(Texts& pending, const LocalizationDictionary* fallback);
    std::optional<std::string> FormatValueReferencingOtherKey(const std::string& value,
                                                              const LocalizationDictionary* fallback) const;

    Language _language;
    StringStringDictionary _data;
};

}
