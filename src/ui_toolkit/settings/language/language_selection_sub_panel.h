/*
 * Declares the language panel and the parts it needs from its builder: a place for the rows, their
 * common toggle group, and the templates from which Setup makes rows and dividers.
 */
#pragma once

#include "ui_toolkit/settings/language/settings_language_entry_view.h"
#include "ui_toolkit/settings/settings_sub_panel.h"

namespace Tumbletile
{

/// Lists the supported languages, and switches the game to the one that is chosen.
class LanguageSelectionSubPanel final : public SettingsSubPanel
{
public:
    struct Wiring
    {
        ShowableSetup window;
        Ref<SceneObject> content;
        Ref<Ui::ToggleGroup> toggleGroup;
        Template<SettingsLanguageEntryView> languageEntryView;
        Template<SceneObject> divider;
    };

    // The base is built before `_ui`, so `window` is read before the wiring is moved away.
    explicit LanguageSelectionSubPanel(Wiring wiring) : SettingsSubPanel(wiring.window), _ui(std::move(wiring)) {}

protected:
    void Setup() override;

private:
    Wiring _ui;
};

Ref<SettingsSubPanel> BuildLanguageSubPanel(Ui::Node parent);

}
