#pragma once

#include "ui_toolkit/settings/views/settings_value_entry_view.h"

namespace Tumbletile
{

/// A picture that each tap on its row changes for the next.
class SettingsSpriteListEntryView : public SettingsValueEntryView<int>
{
public:
    SettingsSpriteListEntryView(SettingsRowParts row, Ref<Ui::Image> img)
        : SettingsValueEntryView(std::move(row)), _img(std::move(img))
    {
    }

protected:
    virtual void OnSpriteClicked();

    void Setup() override { _row.btn->OnClick.Add(this, &SettingsSpriteListEntryView::OnSpriteClicked); }
    void RefreshValue() override { ShowSprite(ValueEntry().LoadValue()); }
    int GetCurrentValue() const override { return _spriteIndex; }

private:
    void ShowSprite(int index);

    Ref<Ui::Image> _img;
    int _spriteIndex = 0;
};

}
