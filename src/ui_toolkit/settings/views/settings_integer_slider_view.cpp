/*
 * Shows an integer entry on a slider whose stops are counted from 0 and lie one `step` apart. With
 * a minimum of 10 and a step of 5, the value 25 is stop 3, which reads back as 10 + 5 * 3.
 */
#include "ui_toolkit/settings/views/settings_integer_slider_view.h"

#include "ui_toolkit/settings/entries/settings_integer_entry.h"

namespace Tumbletile
{

void SettingsIntegerSliderView::RefreshValue()
{
    auto& entry = EntryAs<SettingsIntegerEntry>();
    const auto stopOf = [&](int value) {
        // A step of 0 cannot divide, so it leaves a single stop, which reads back as the minimum.
        return static_cast<float>(entry.step == 0 ? 0 : (value - entry.minValue) / entry.step);
    };

    // Read first: a new range may move the slider, which saves.
    const int stored = entry.LoadValue();
    _slider->SetWholeNumbers(true);
    _slider->SetRange(0, stopOf(entry.maxValue));
    _slider->SetValue(stopOf(stored));
    _txtValue->SetText(ToText(GetCurrentValue()));
}

int SettingsIntegerSliderView::GetCurrentValue() const
{
    const auto& entry = EntryAs<SettingsIntegerEntry>();
    return entry.minValue + entry.step * static_cast<int>(_slider->Value());
}

void SettingsIntegerSliderView::OnMoved()
{
    _txtValue->SetText(ToText(GetCurrentValue()));
    Save();
}

}
