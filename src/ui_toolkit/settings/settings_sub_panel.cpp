/*
 * Lends the parent's top bar to a sub-panel that is about to show, and takes the sub-panel off the
 * parent's stack when it is about to hide. `SetupSubPanel` has to come first, as both hooks use
 * the stored parent.
 */
#include "ui_toolkit/settings/settings_sub_panel.h"

#include "ui_toolkit/settings/settings_top_bar.h"

namespace Tumbletile
{

void SettingsSubPanel::SetupSubPanel(Ref<ISubPanelParent> parent)
{
    _subPanelParent = std::move(parent);
    Settings().shareCommonBlocker = false;
}

void SettingsSubPanel::OnBeforeShow()
{
    const SettingsTopBar& topBar = _subPanelParent->TopBar();
    topBar.SetTitle(TitleKey());
    topBar.SetBtnBack([self = Ref(this)] { self->OnBackButtonPressed(); });
    TakeControlOfSecondaryButton([&topBar](std::string title, std::function<void()> onClick) {
        topBar.SetSecondaryButton(std::move(title), std::move(onClick));
    });
}

void SettingsSubPanel::OnBeforeHide()
{
    _subPanelParent->RemoveSubPanel(this);
}

}
