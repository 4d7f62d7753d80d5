/*
 * Resolves the text of a row's title and names the entry's JSON fields, which leave out the custom
 * view template and the click sound flag.
 */
#include "ui_toolkit/settings/entries/settings_entry_abstract.h"

#include "engine/assets/color_json.h"
#include "platform/localization/localization_controller.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

std::string SettingsEntryAbstract::Title() const
{
    // The asset's name replaces an empty title, and is then looked up as a key just as a title
    // would be.
    const std::string& text = title.empty() ? Name() : title;
    return useLocalization ? LocalizationController::Get(text) : text;
}

void SettingsEntryAbstract::Fields(JsonFields& field)
{
    field("enabled", enabled);
    field("title", title);
    field("useLocalization", useLocalization);
    field("icon", icon);
    field("alignment", alignment);
    field("color", color);
    field("heightMultiplier", heightMultiplier);
}

}
