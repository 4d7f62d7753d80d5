/*
 * Keeps a whole number in the preferences and carries the range and step that go with it.
 */
#pragma once

#include "engine/storage/prefs.h"
#include "ui_toolkit/settings/entries/settings_value_entry_abstract.h"

namespace Tumbletile
{

/// A whole number on a slider.
class SettingsIntegerEntry : public SettingsValueEntryAbstract<int>
{
public:
    int minValue = 0;
    int maxValue = 0;
    int step = 1;

    // The stored number is returned as it is. Neither loading nor saving limits it to the range,
    // so a changed range does not alter a value saved earlier.
    int LoadValue() override { return Prefs::GetInt(PrefKey(), defaultValue); }

    void Fields(JsonFields& field) override
    {
        SettingsValueEntryAbstract::Fields(field);
        field("minValue", minValue);
        field("maxValue", maxValue);
        field("step", step);
    }

protected:
    void SaveValueAbstract(int value) override { Prefs::SetInt(PrefKey(), value); }
};

}
