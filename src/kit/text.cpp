/*
 * Resolves a text at the moment it is shown: translation first, then the fallback, then the values
 * filled in.
 */
#include "kit/text.h"

#include "runtime/exception.h"

namespace Tumbletile::Kit
{
namespace
{

Translator& CurrentTranslator()
{
    static Translator translator;
    return translator;
}

std::string Filled(const std::string& pattern, const std::vector<std::string>& values)
{
    const std::vector<FormatArgument> arguments(values.begin(), values.end());
    // Without values the pattern is returned as it is, so braces in a plain string need no
    // escaping.
    return values.empty() ? pattern : FormatList(pattern, arguments.data(), arguments.size());
}

}

std::string Text::Resolve() const
{
    const Translator& translate = CurrentTranslator();
    // No key, no translator, or no translation for the key: each leads to the fallback.
    const auto translation = IsLocalized() && translate ? translate(_key) : std::nullopt;
    try
    {
        return Filled(translation.value_or(_text), _values);
    }
    catch (const FormatException&)
    {
        // A translator's slip in the braces should not cost the player the screen.
        return Filled(_text, _values);
    }
}

Text Localized(std::string key, std::string fallback)
{
    Text text(std::move(fallback));
    text._key = std::move(key);
    return text;
}

void SetTranslator(Translator translator)
{
    // Stored before the event, because listeners resolve their texts again while it runs.
    CurrentTranslator() = std::move(translator);
    OnLanguageChanged().InvokeGuarded();
}

Event<>& OnLanguageChanged()
{
    static Event<> changed;
    return changed;
}

}
