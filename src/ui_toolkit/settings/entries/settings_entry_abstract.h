#pragma once

#include "engine/assets/data_asset.h"
#include "engine/math/color.h"
#include "engine/scene/template.h"

namespace Tumbletile
{

class JsonFields;
class SettingsEntryView;

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Describes one row of the settings window. Whoever holds an entry shares it with the window.
class SettingsEntryAbstract : public DataAsset
{
public:
    /// Whether the row's control can be used.
    bool enabled = true;

    /// A key, while `useLocalization` is on. When it is empty the asset's name serves.
    std::string title;
    bool useLocalization = true;

    /// The name of the art before the title, if any.
    std::string icon;
    TextAnchor alignment = TextAnchor::MiddleLeft;
    Color color = Color::Hex(0x000000);

    /// Takes the place of the window's template for this kind of row.
    Template<SettingsEntryView> customViewTemplate;
    float heightMultiplier = 1;

    /// The row's view overwrites it.
    bool playSoundOnClick = false;

    virtual std::string Title() const;
    virtual bool ShouldShow() const { return true; }
    virtual void Fields(JsonFields& field);
};

/// A row with nothing but a title.
class SettingsHeaderEntry : public SettingsEntryAbstract
{
};

}
