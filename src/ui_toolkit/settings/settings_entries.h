#pragma once

#include "ui_toolkit/settings/entries/settings_boolean_entry.h"

namespace Tumbletile
{

/// The rows of the settings window, in order. In JSON each is an object with its "type", its "name" and its fields. The
/// name is part of the key that its value is stored under.
class SettingsEntries : public DataAsset
{
public:
    std::vector<std::shared_ptr<SettingsEntryAbstract>> entries;

    /// The switch of that name: "Music", "Sound" or "Vibration". Throws `KeyNotFoundException`.
    Ref<SettingsBooleanEntry> Boolean(std::string_view name) const;

    void Fields(JsonFields& field);
};

}
