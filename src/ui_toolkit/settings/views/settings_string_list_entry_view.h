#pragma once

#include "engine/ui/dropdown.h"
#include "ui_toolkit/settings/views/settings_value_entry_view.h"

namespace Tumbletile
{

/// A drop-down of the entry's options, which are not localized.
class SettingsStringListEntryView final : public SettingsValueEntryView<std::string>
{
public:
    SettingsStringListEntryView(SettingsRowParts row, Ref<Ui::Dropdown> dropDown)
        : SettingsValueEntryView(std::move(row)), _dropDown(std::move(dropDown))
    {
    }

protected:
    void Setup() override
    {
        _dropDown->OnValueChanged.Add(this, [this] { Save(); });
    }
    void RefreshValue() override;
    std::string GetCurrentValue() const override { return _dropDown->Options().at(_dropDown->Value()); }
    void SetInteractable(bool interactable) override { _dropDown->SetInteractable(interactable); }

private:
    Ref<Ui::Dropdown> _dropDown;
};

}
