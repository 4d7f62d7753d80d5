#pragma once

#include "runtime/event.h"
#include "runtime/format.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tumbletile::Kit
{

/// What a label says: a plain string, or a key that is looked up in the player's language.
class Text
{
public:
    Text() = default;
    Text(const char* text) : _text(text) {}
    Text(std::string text) : _text(std::move(text)) {}
    Text(std::string_view text) : _text(text) {}

    /// The same text with values for its "{0}", "{1}" and so on.
    template <class... Args>
    Text With(const Args&... values) const
    {
        Text filled = *this;
        filled._values = {ToText(values)...};
        return filled;
    }

    bool IsLocalized() const { return !_key.empty(); }
    bool IsEmpty() const { return _key.empty() && _text.empty(); }

    /// In the present language.
    std::string Resolve() const;

private:
    friend Text Localized(std::string key, std::string fallback);

    std::string _key;
    std::string _text;
    std::vector<std::string> _values;
};

/// The fallback shows while there is no translation for the key.
Text Localized(std::string key, std::string fallback);

/// Gives the text for a key in the present language, if there is one.
using Translator = std::function<std::optional<std::string>(const std::string& key)>;

/// Also counts as a change of language.
void SetTranslator(Translator translator);

/// The game's localization invokes this, and every localized label refreshes.
Event<>& OnLanguageChanged();

}

namespace Tumbletile
{
using Kit::Localized;
}
