#pragma once

#include "engine/ui/toggle.h"
#include "ui_toolkit/settings/views/settings_value_entry_view.h"

namespace Tumbletile
{

/// A switch that a tap on its row flips, after a question if the entry has one.
class SettingsBooleanEntryView final : public SettingsValueEntryView<bool>
{
public:
    SettingsBooleanEntryView(SettingsRowParts row, Ref<Ui::Toggle> toggle)
        : SettingsValueEntryView(std::move(row)), _toggle(std::move(toggle))
    {
    }

protected:
    void Setup() override { _row.btn->OnClick.Add(this, &SettingsBooleanEntryView::OnClicked); }
    void RefreshValue() override { _toggle->SetIsOnWithoutNotify(ValueEntry().LoadValue()); }
    bool GetCurrentValue() const override { return _toggle->IsOn(); }
    void SetInteractable(bool interactable) override;

private:
    void OnClicked();

    Ref<Ui::Toggle> _toggle;
};

}
