#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "runtime/ordered_map.h"
#include "ui_toolkit/modals/zq_confirmation_prompt.h"
#include "ui_toolkit/settings/settings_entries.h"
#include "ui_toolkit/settings/settings_sub_panel.h"
#include "ui_toolkit/settings/settings_top_bar.h"

namespace Tumbletile
{

/// The settings window: one row for each entry, and a stack of sub-panels over them. Banners hide while it is open.
class SettingsModal final : public AbstractShowable, public IQuestionProvider, public ISubPanelParent
{
public:
    using RowTemplate = Template<SettingsEntryView>;

    struct Wiring
    {
        ShowableSetup window;
        Ref<SettingsEntries> settingsEntries;
        Ref<Ui::RectTransform> entriesParent;
        Ref<SceneObject> subPanelsParent;

        /// Covers the rows while a sub-panel is open.
        Ref<SceneObject> entriesBlocker;
        Ref<SettingsTopBar> topBar;
        Template<SceneObject> separatorTemplate;
        RowTemplate booleanEntryTemplate;
        RowTemplate stringListEntryTemplate;
        RowTemplate integerTemplate;
        RowTemplate spritesTemplate;
        RowTemplate subPanelTemplate;
        RowTemplate actionTemplate;
        RowTemplate headerTemplate;

        /// Without one, questions go to the platform's dialog.
        Template<ZqConfirmationPrompt> confirmationPromptTemplate = {};
    };

    explicit SettingsModal(Wiring wiring) : AbstractShowable(wiring.window), _ui(std::move(wiring)) {}

    /// Raised after any row has saved.
    static Event<SettingsEntryAbstract&>& OnSettingInvoked();

    void Question(QuestionFields fields, std::function<void(bool)> callback) override;

    /// The newest is last.
    const std::vector<Ref<SettingsSubPanel>>& ActiveSubPanels() const { return _activeSubPanels; }
    const SettingsTopBar& TopBar() const override { return *_ui.topBar; }
    void AddSubPanel(const Template<SettingsSubPanel>& subPanelTemplate, Ref<SettingsSubPanel>& instance) override;
    void RemoveSubPanel(const Ref<SettingsSubPanel>& subPanel) override;

    void OnCreate() override;

protected:
    void Setup() override;
    void OnBeforeShow() override;
    void OnHidden() override;

private:
    void TakeControlOfTopBar();
    void AddRow(const Ref<SettingsEntryAbstract>& entry);
    const RowTemplate& TemplateFor(const Ref<SettingsEntryAbstract>& entry) const;

    Wiring _ui;
    OrderedMap<const SettingsEntryAbstract*, Ref<SettingsEntryView>> _fullEntries;
    std::vector<Ref<SettingsSubPanel>> _activeSubPanels;
    Ref<ZqConfirmationPrompt> _prompt;
    AdVisibilityBan _visibilityBan{"Setting"};
};

}
