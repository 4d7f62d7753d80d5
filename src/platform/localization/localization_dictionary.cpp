/*
 * Holds one language's texts and resolves the quotations between them. AddJsonData merges files
 * into _data, and FormatKeysReferencingAnotherKey then rewrites the texts that hold "@@key@@"
 * markers, so it belongs after the last merge. Lookups return copies of what is stored, with any
 * unresolved marker still in it. Validate compares keys with the English dictionary and changes
 * nothing.
 */
#include "platform/localization/localization_dictionary.h"

#include "runtime/log.h"
#include "runtime/strings.h"

namespace Tumbletile
{

namespace
{

constexpr std::string_view Delimiter = "@@";

// Collects the keys between pairs of delimiters, in order and with repeats. "a @@b@@ c" opens at 2
// and closes at 5, which gives "b", and the search goes on from 7.
std::vector<std::string> ReferencedKeys(std::string_view text)
{
    std::vector<std::string> keys;
    for (std::size_t open = text.find(Delimiter); open != text.npos; open = text.find(Delimiter, open))
    {
        const std::size_t start = open + Delimiter.size();
        const std::size_t close = text.find(Delimiter, start);
        if (close == text.npos)
            break;
        const std::string_view key = text.substr(start, close - start);
        const bool isOnOneLine = key.find('\n') == key.npos;
        if (isOnOneLine)
            keys.emplace_back(key);
        // A pair that spans a line break is no quotation, so its closing delimiter is tried again
        // as an opening one: "@@\n@@x@@" still gives "x".
        open = isOnOneLine ? close + Delimiter.size() : close;
    }
    return keys;
}

}

std::optional<std::string> LocalizationDictionary::TryGetValue(const std::string& key) const
{
    const std::string* text = _data.Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> LocalizationDictionary::TryGetKey(std::string_view value) const
{
    // Walks the keys in the order they were first set, so among keys that share a text the
    // earliest wins.
    for (const std::string& key : _data.Keys())
    {
        if (*_data.Find(key) == value)
            return key;
    }
    return std::nullopt;
}

void LocalizationDictionary::AddJsonData(const Texts& jsonData)
{
    for (const auto& [key, text] : jsonData)
    {
        if (_data.Find(key))
            Log::Info("Dictionary already contains key:" + key + ". Value for this key will be overwritten.");
        _data.Set(key, text);
    }
}

void LocalizationDictionary::FormatKeysReferencingAnotherKey(const LocalizationDictionary* englishDictionaryFallback)
{
    Texts pending = FindKeysReferencingAnotherKey();
    bool isProgressing = true;
    // Stops after a pass that resolves nothing. Otherwise a text that quotes an absent key would
    // stay pending and keep the loop running forever.
    while (isProgressing && !pending.empty())
        isProgressing = TryFormatAllPendingKeys(pending, englishDictionaryFallback);
}

std::vector<std::string> LocalizationDictionary::Validate(const LocalizationDictionary& englishDictionary) const
{
    const std::string_view name = LanguageName(_language);
    std::vector<std::string> missing;
    for (const std::string& key : englishDictionary._data.Keys())
    {
        if (_data.Find(key))
            continue;
        Log::Info(Format("Key <b><color=#FFFC00>{0}</color></b> not found in <b>{1}</b> ", key, name));
        missing.push_back(key);
    }
    if (missing.empty())
        Log::Info(Format("Every key present in English dictionary is present in <b>{0}</b> ", name));
    return missing;
}

LocalizationDictionary::Texts LocalizationDictionary::FindKeysReferencingAnotherKey() const
{
    Texts found;
    for (const std::string& key : _data.Keys())
    {
        if (const std::string& text = *_data.Find(key); !ReferencedKeys(text).empty())
            found.Set(key, text);
    }
    return found;
}

bool LocalizationDictionary::TryFormatAllPendingKeys(Texts& pending, const LocalizationDictionary* fallback)
{
    const std::size_t countBefore = pending.size();
    for (const std::string& key : pending.Keys())
    {
        if (auto resolved = FormatValueReferencingOtherKey(pending.at(key), fallback))
        {
            _data.Set(key, std::move(*resolved));
            pending.erase(key);
        }
    }
    return pending.size() < countBefore;
}

std::optional<std::string> LocalizationDictionary::FormatValueReferencingOtherKey(
    const std::string& value, const LocalizationDictionary* fallback) const
{
    std::string text = value;
    // The keys come from the unchanged value, so a marker that arrives inside a quoted text adds
    // no further step.
    for (const std::string& key : ReferencedKeys(value))
    {
        // This language's own text comes before the English one.
        auto quoted = TryGetValue(key);
        if (!quoted && fallback)
            quoted = fallback->TryGetValue(key);
        // One missing key gives up the whole text, so a half-filled version is never stored.
        if (!quoted)
            return std::nullopt;
        text = Strings::Replace(text, Format("{0}{1}{0}", Delimiter, key), *quoted);
    }
    return text;
}

}
