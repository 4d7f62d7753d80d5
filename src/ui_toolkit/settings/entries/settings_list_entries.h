#pragma once

#include "engine/render/sprite.h"
#include "ui_toolkit/settings/entries/settings_value_entry_abstract.h"

namespace Tumbletile
{

// Both store an index. One outside the list is reported, and counts as the first.

/// One picture out of several. Its value is the index.
class SettingsSpriteListEntry : public SettingsValueEntryAbstract<int>
{
public:
    std::vector<Sprite> sprites;

    virtual std::vector<Sprite> GetSprites() const { return sprites; }
    int LoadValue() override;
    void Fields(JsonFields& field) override;

protected:
    void SaveValueAbstract(int value) override;
};

/// One text out of several. Its value is the text.
class SettingsStringListEntry : public SettingsValueEntryAbstract<std::string>
{
public:
    std::vector<std::string> options;

    /// -1 for a text that is not an option.
    int IndexOf(const std::string& option) const;
    std::string LoadValue() override;
    void Fields(JsonFields& field) override;

protected:
    void SaveValueAbstract(std::string value) override;
};

}
