/*
 * Turns the written name of a key into its Key: lower-cased, the name is looked up in a table
 * first, and what the table lacks is worked out from the order of the enum.
 */
#include "engine/input/key.h"

#include "runtime/strings.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace Tumbletile
{
namespace
{

constexpr std::pair<std::string_view, Key> NamedKeys[] = {
    {"escape", Key::Escape},       {"back", Key::Escape},   {"enter", Key::Enter},
    {"return", Key::Enter},        {"space", Key::Space},   {"tab", Key::Tab},
    {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
    {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
    {"home", Key::Home},           {"end", Key::End},       {"shift", Key::Shift},
    {"control", Key::Control},     {"alt", Key::Alt},
};

std::optional<Key> NumberedKey(const std::string& name)
{
    // Counts on the enum's runs staying unbroken: "d" is 3 steps after A, "f12" is 11 after F1.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    {
        return after(Key::A, name[0] - 'a');
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    {
        return after(Key::Digit0, name[0] - '0');
    }
    for (int number = 1; number <= 12; ++number)
    {
        // Comparing whole names rejects "f0", "f01" and "f13", with no number to parse; a lone "f"
        // has already matched as a letter.
        if (name == "f" + std::to_string(number))
        {
            return after(Key::F1, number - 1);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Key> KeyFromName(std::string_view name)
{
    const std::string lower = Strings::ToLower(name);
    for (const auto& [keyName, key] : NamedKeys)
    {
        if (keyName == lower)
        {
            return key;
        }
    }
    return NumberedKey(lower);
}

} // namespace Tumbletile
