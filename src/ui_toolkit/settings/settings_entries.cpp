/*
 * Turns the JSON list of settings rows into entry objects, and finds switches among them by name.
 * Each JSON object is read through an `EntryRecord`, whose type string picks a maker from a table;
 * the new entry then reads its own fields from the same object. The finished pointers go into
 * `entries` in the order of the list, and the window builds its rows in that order.
 */
#include "ui_toolkit/settings/settings_entries.h"

#include "ui_toolkit/settings/entries/settings_action_entry.h"
#include "ui_toolkit/settings/entries/settings_integer_entry.h"
#include "ui_toolkit/settings/entries/settings_list_entries.h"
#include "ui_toolkit/settings/language/language_selection_sub_panel.h"
#include "ui_toolkit/settings/services/legal_settings_sub_panel.h"
#include "ui_toolkit/settings/services/settings_more_games_entry.h"
#include "ui_toolkit/settings/services/settings_restore_purchases_entry.h"
#include "ui_toolkit/settings/services/settings_service_entries.h"

#include <map>

namespace Tumbletile
{

namespace
{

using EntryPointer = std::shared_ptr<SettingsEntryAbstract>;

// The arguments are template parameters, so that each instantiation is a plain function without
// parameters and fits the table's pointer type. `Make<SettingsSubPanelEntry, BuildLegalSubPanel>`
// hands that builder to the constructor.
template <class T, auto... Arguments>
EntryPointer Make()
{
    return std::make_shared<T>(Arguments...);
}

EntryPointer MakeEntry(const std::string& type)
{
    static const std::map<std::string, EntryPointer (*)()> makers = {
        {"Header", Make<SettingsHeaderEntry>},
        {"Boolean", Make<SettingsBooleanEntry>},
        {"Integer", Make<SettingsIntegerEntry>},
        {"SpriteList", Make<SettingsSpriteListEntry>},
        {"StringList", Make<SettingsStringListEntry>},
        {"Action", Make<SettingsActionEntry>},
        {"Language", Make<SettingsSubPanelEntry, BuildLanguageSubPanel>},
        {"Legal", Make<SettingsSubPanelEntry, BuildLegalSubPanel>},
        {"ApplicationVersion", Make<SettingsApplicationVersionEntry>},
        {"ContactUs", Make<SettingsContactUsEntry>},
        {"MoreGames", Make<SettingsMoreGamesEntry>},
        {"RestorePurchases", Make<SettingsRestorePurchasesEntry>},
        {"ShareWithFriends", Make<SettingsShareWithFriendsEntry>},
    };
    const auto maker = makers.find(type);
    // An unknown type stops the load here, so `EntryRecord::Fields` does not go on with a null
    // entry.
    if (maker == makers.end())
        throw JsonException("there is no kind of entry named \"" + type + "\"", "type");
    return maker->second();
}

/// Makes its entry as soon as it has read the type.
struct EntryRecord
{
    EntryPointer entry;

    void Fields(JsonFields& field)
    {
        std::string type;
        std::string name;
        field("type", type);
        field("name", name);
        // The type has to be read by now, since it decides which class's `Fields` reads the rest
        // of the object.
        entry = MakeEntry(type);
        entry->SetName(name);
        entry->Fields(field);
    }
};

}

Ref<SettingsBooleanEntry> SettingsEntries::Boolean(std::string_view name) const
{
    for (const auto& entry : entries)
    {
        // The cast passes over entries of other kinds, even one with the same name. Of two
        // switches with one name, the first is found.
        if (const auto found = std::dynamic_pointer_cast<SettingsBooleanEntry>(entry); found && found->Name() == name)
            return found;
    }
    throw KeyNotFoundException(Format("The settings have no switch named \"{0}\".", name));
}

void SettingsEntries::Fields(JsonFields& field)
{
    std::vector<EntryRecord> records;
    field("entries", records);
    for (const EntryRecord& record : records)
        entries.push_back(record.entry);
}

}
