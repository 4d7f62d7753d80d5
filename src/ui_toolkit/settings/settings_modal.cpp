/*
 * Runs the settings window: it builds a row for each entry, shares one top bar with a stack of
 * sub-panels, and puts the rows' questions to the player. `Setup` takes the top bar and adds the
 * rows, and each opening refreshes those through `_fullEntries`. Sub-panels come in through
 * `AddSubPanel` and go out through `RemoveSubPanel`; when the last one goes, the window takes the
 * top bar back.
 */
#include "ui_toolkit/settings/settings_modal.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "platform/localization/localization_controller.h"
#include "ui_toolkit/helpers/log_failure.h"
#include "ui_toolkit/modals/native_modals_wrapper.h"
#include "ui_toolkit/safe_area/safe_anchors.h"
#include "ui_toolkit/settings/entries/settings_action_entry.h"
#include "ui_toolkit/settings/entries/settings_integer_entry.h"
#include "ui_toolkit/settings/entries/settings_list_entries.h"
#include "ui_toolkit/settings/views/settings_entry_view.h"

namespace Tumbletile
{

Event<SettingsEntryAbstract&>& SettingsModal::OnSettingInvoked()
{
    // Built on first use and shared by all windows, so that listeners can subscribe before a
    // settings window exists.
    static Event<SettingsEntryAbstract&> invoked;
    return invoked;
}

void SettingsModal::OnCreate()
{
    AbstractShowable::OnCreate();
    // The child is found by its index, so the part that must keep to the safe area has to come
    // first under that parent.
    AnchorToSafeArea(Ui::RectTransform::Of(*ParentRect().Owner()->Child(0)));
}

void SettingsModal::Question(QuestionFields fields, std::function<void(bool)> callback)
{
    if (!_ui.confirmationPromptTemplate)
    {
        NativeModalsWrapper().Question(std::move(fields), std::move(callback));
        return;
    }
    // Built for the first question and kept. With `destroyOnClose` off, closing the prompt leaves
    // it for the next question.
    if (!_prompt)
    {
        _prompt = Instantiate(_ui.confirmationPromptTemplate, Owner());
        _prompt->Settings().destroyOnClose = false;
        _prompt->Settings().showTransitionAnimation = TransitionAnimation::SwipeUp;
        _prompt->Settings().hideTransitionAnimation = TransitionAnimation::SwipeDown;
    }
    // The rows hold keys, and the prompt shows its title and body as they come.
    fields.title = LocalizationController::Get(fields.title, fields.title);
    fields.body = LocalizationController::Get(fields.body, fields.body);
    _prompt->Question(std::move(fields), std::move(callback));
}

void SettingsModal::AddSubPanel(const Template<SettingsSubPanel>& subPanelTemplate, Ref<SettingsSubPanel>& instance)
{
    // `instance` is the caller's variable, so the sub-panel is built once and later openings reuse
    // it.
    if (!instance)
    {
        instance = Instantiate(subPanelTemplate, _ui.subPanelsParent);
        // Has to come before `Show`, because the sub-panel's `OnBeforeShow` reaches the top bar
        // through this parent.
        instance->SetupSubPanel(this);
        instance->Settings().ignoreTimeScale = Settings().ignoreTimeScale;
    }
    // A sub-panel that is already in the stack moves to the top instead of being listed twice:
    // adding A to [A, B] gives [B, A].
    std::erase(_activeSubPanels, instance);
    _activeSubPanels.push_back(instance);
    _ui.entriesBlocker->SetActive(true);
    instance->Show();
}

void SettingsModal::RemoveSubPanel(const Ref<SettingsSubPanel>& subPanel)
{
    std::erase(_activeSubPanels, subPanel);
    if (_activeSubPanels.empty())
        TakeControlOfTopBar();
    else
        _activeSubPanels.back()->AboutToShow();
    _ui.entriesBlocker->SetActive(!_activeSubPanels.empty());
}

void SettingsModal::Setup()
{
    TakeControlOfTopBar();
    // Each row is guarded by itself, so that an entry that fails is logged and the rows after it
    // are still built.
    for (const auto& entry : _ui.settingsEntries->entries)
        LogFailure([&] { AddRow(entry); });
}

void SettingsModal::OnBeforeShow()
{
    for (const auto& [entry, view] : _fullEntries)
        view->OnBeforeShow();
    AdVisibilityBanManager::AddBanOnBanners(_visibilityBan);
    // Puts the list back at its top, or it would open where the player last scrolled to.
    _ui.entriesParent->SetAnchoredPosition(_ui.entriesParent->AnchoredPosition().WithY(0));
}

void SettingsModal::OnHidden()
{
    // Guarded, so that the sub-panels are still hidden if lifting the ban throws.
    LogFailure([this] { AdVisibilityBanManager::RemoveBanOnBanners(_visibilityBan); });
    // Loops over a copy, because hiding a sub-panel leads to `RemoveSubPanel`, which erases from
    // `_activeSubPanels` and would invalidate a loop over it.
    for (const auto& subPanel : std::vector(_activeSubPanels))
        subPanel->Hide();
}

void SettingsModal::TakeControlOfTopBar()
{
    // The empty last action hides the back button, so the window itself is closed by the secondary
    // one.
    _ui.topBar->TakeControl("ml_settings_modal_title", [this] { OnCloseClicked(); }, "ml_settings_close", {});
}

void SettingsModal::AddRow(const Ref<SettingsEntryAbstract>& entry)
{
    // A listener's failure is logged here and does not reach the row that has just saved.
    const auto announce = [](SettingsEntryAbstract& saved) { LogFailure([&] { OnSettingInvoked().Invoke(saved); }); };
    const Ref<SettingsEntryView> view = Instantiate(TemplateFor(entry), _ui.entriesParent->Owner());
    view->Initialize(entry, {.questionProvider = this, .subPanelParent = this, .onEntryValueChanged = announce});
    _fullEntries.Add(entry.Get(), view);
    Instantiate(_ui.separatorTemplate, _ui.entriesParent->Owner());
}

// The first match wins, and the entry's own template comes before the tests of its kind. What
// matches none of them gets the header row.
const SettingsModal::RowTemplate& SettingsModal::TemplateFor(const Ref<SettingsEntryAbstract>& entry) const
{
    if (entry->customViewTemplate)
        return entry->customViewTemplate;
    if (entry.As<SettingsBooleanEntry>())
        return _ui.booleanEntryTemplate;
    if (entry.As<SettingsStringListEntry>())
        return _ui.stringListEntryTemplate;
    if (entry.As<SettingsIntegerEntry>())
        return _ui.integerTemplate;
    if (entry.As<SettingsSpriteListEntry>())
        return _ui.spritesTemplate;
    if (entry.As<SettingsSubPanelEntry>())
        return _ui.subPanelTemplate;
    // Takes the service entries too, such as the version and the support desk, since they derive
    // from `SettingsActionEntry`.
    if (entry.As<SettingsActionEntry>())
        return _ui.actionTemplate;
    return _ui.headerTemplate;
}

}
