#pragma once

#include "kit/pictures.h"
#include "kit/text.h"
#include "ui_toolkit/settings/views/settings_entry_view.h"

namespace Tumbletile
{

class SettingsEntries;
class SettingsModal;

Ref<SettingsModal> BuildSettingsModal(Ui::Node parent, Ref<SettingsEntries> entries);

// The pieces, for sub-panels and for rows with a view of their own.

/// A row with an icon and a title. Its control goes at the end of `line`.
struct SettingsRow
{
    Ui::Node root;
    Ui::Node line;
    SettingsRowParts parts;
};

enum class RowKind
{
    Plain,
    Button,
    Toggle,
};

SettingsRow BuildSettingsRow(Ui::Node parent, std::string name, RowKind kind, const Kit::Art& icon = {},
                             const Kit::Text& title = {});
Ui::Node BuildRowArrow(Ui::Node line);
Ref<SceneObject> BuildSettingsSeparator(Ui::Node parent);

}
