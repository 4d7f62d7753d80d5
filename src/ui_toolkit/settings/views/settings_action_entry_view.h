/*
 * Treats a tap as a save whose value is the row's own entry. `Setup` connects the button to
 * `OnButtonClicked`, which is virtual, so a derived view can change what a tap does without wiring
 * it again.
 */
#pragma once

#include "ui_toolkit/settings/views/settings_value_entry_view.h"

namespace Tumbletile
{

/// A row that runs its entry's action when it is tapped.
class SettingsActionEntryView : public SettingsValueEntryView<Ref<SettingsEntryAbstract>>
{
public:
    SettingsActionEntryView(SettingsRowParts row, Ref<SceneObject> arrow)
        : SettingsValueEntryView(std::move(row)), _arrow(std::move(arrow))
    {
    }

protected:
    virtual void OnButtonClicked() { Save(); }

    void Setup() override;
    Ref<SettingsEntryAbstract> GetCurrentValue() const override { return ValueEntry(); }

private:
    Ref<SceneObject> _arrow;
};

}
