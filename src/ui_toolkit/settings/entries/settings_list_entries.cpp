/*
 * Turns a choice from a list into the index that is stored, and back again. Both kinds of list
 * pass their index through the same two checks, one for saving and one for loading, which report
 * an index outside the list and go on with 0. The text list also translates between text and index
 * on the way.
 */
#include "ui_toolkit/settings/entries/settings_list_entries.h"

#include "engine/render/sprite_json.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

int IndexToSave(const std::string& name, const std::string& value, int index, std::size_t count)
{
    if (index >= 0 && index < static_cast<int>(count))
        return index;
    Debug::LogException(Exception(
        Format("Trying to save setting {0}, {1} not found in supplied options, setting to first entry", name, value)));
    return 0;
}

// For an empty list the result is still 0, which is no valid index, so a caller must check for
// emptiness before using it.
int IndexToLoad(const std::string& name, int index, std::size_t count)
{
    if (index >= 0 && index < static_cast<int>(count))
        return index;
    Debug::LogException(
        Exception(count > 0 ? Format("Trying to get value of setting {0} on index {1}", name, index)
                            : Format("Trying to get value of setting {0}. No options supplied in scriptable", name)));
    return 0;
}

}

int SettingsSpriteListEntry::LoadValue()
{
    return IndexToLoad(Name(), Prefs::GetInt(PrefKey(), defaultValue), sprites.size());
}

void SettingsSpriteListEntry::SaveValueAbstract(int value)
{
    Prefs::SetInt(PrefKey(), IndexToSave(Name(), ToText(value), value, sprites.size()));
}

void SettingsSpriteListEntry::Fields(JsonFields& field)
{
    SettingsValueEntryAbstract::Fields(field);
    field("sprites", sprites);
}

int SettingsStringListEntry::IndexOf(const std::string& option) const
{
    // The first match counts, so of two equal options the second is never stored.
    const auto found = std::ranges::find(options, option);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

std::string SettingsStringListEntry::LoadValue()
{
    // A default that is not among the options gives -1 here, so with nothing stored it is reported
    // and the first option is used.
    const int index = IndexToLoad(Name(), Prefs::GetInt(PrefKey(), IndexOf(defaultValue)), options.size());
    return options.empty() ? std::string() : options.at(index);
}

void SettingsStringListEntry::SaveValueAbstract(std::string value)
{
    // Storing the index means that reordering the options changes what an earlier save stands for.
    Prefs::SetInt(PrefKey(), IndexToSave(Name(), value, IndexOf(value), options.size()));
}

void SettingsStringListEntry::Fields(JsonFields& field)
{
    SettingsValueEntryAbstract::Fields(field);
    field("options", options);
}

}
