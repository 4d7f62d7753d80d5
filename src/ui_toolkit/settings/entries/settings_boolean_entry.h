/*
 * Stores a switch as 1 or 0, reads any other stored number as off, and falls back on the default
 * when nothing is stored.
 */
#pragma once

#include "engine/storage/prefs.h"
#include "ui_toolkit/settings/entries/settings_value_entry_abstract.h"

namespace Tumbletile
{

/// A switch.
class SettingsBooleanEntry : public SettingsValueEntryAbstract<bool>
{
public:
    bool LoadValue() override { return Prefs::GetInt(PrefKey(), defaultValue ? 1 : 0) == 1; }

protected:
    void SaveValueAbstract(bool value) override { Prefs::SetInt(PrefKey(), value ? 1 : 0); }
};

}
