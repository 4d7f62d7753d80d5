#pragma once

#include "ui_toolkit/settings/views/settings_entry_view.h"

namespace Tumbletile
{

class SettingsSubPanel;

/// A row that opens its entry's sub-panel, which is built at the first tap.
class SettingsSubPanelEntryView final : public SettingsEntryView
{
public:
    using SettingsEntryView::SettingsEntryView;

protected:
    void Setup() override { _row.btn->OnClick.Add(this, &SettingsSubPanelEntryView::Open); }

private:
    void Open();

    Ref<SettingsSubPanel> _subPanel;
};

}
