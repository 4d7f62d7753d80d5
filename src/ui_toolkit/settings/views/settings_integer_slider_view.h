#pragma once

#include "engine/ui/slider.h"
#include "ui_toolkit/settings/views/settings_value_entry_view.h"

namespace Tumbletile
{

/// A slider with one stop for each of the entry's steps.
class SettingsIntegerSliderView final : public SettingsValueEntryView<int>
{
public:
    SettingsIntegerSliderView(SettingsRowParts row, Ref<Ui::Slider> slider, Ref<Ui::Label> txtValue)
        : SettingsValueEntryView(std::move(row)), _slider(std::move(slider)), _txtValue(std::move(txtValue))
    {
    }

protected:
    void Setup() override { _slider->OnValueChanged.Add(this, &SettingsIntegerSliderView::OnMoved); }
    void RefreshValue() override;
    int GetCurrentValue() const override;
    void SetInteractable(bool interactable) override { _slider->SetInteractable(interactable); }

private:
    void OnMoved();

    Ref<Ui::Slider> _slider;
    Ref<Ui::Label> _txtValue;
};

}
