#pragma once

#include "engine/ui/node.h"
#include "runtime/exception.h"
#include "ui_toolkit/modals/question_provider.h"
#include "ui_toolkit/settings/entries/settings_entry_abstract.h"

namespace Tumbletile
{

class ISubPanelParent;

/// What a row needs of the window that it is in.
struct SettingsRowHost
{
    Ref<IQuestionProvider> questionProvider;
    Ref<ISubPanelParent> subPanelParent;

    /// Called after the row has saved.
    std::function<void(SettingsEntryAbstract&)> onEntryValueChanged;
};

/// What every row's template has.
struct SettingsRowParts
{
    Ref<Ui::Label> txtTitle;

    /// Active while the entry has an icon.
    Ref<SceneObject> iconHolder;
    Ref<Ui::Image> icon;

    /// Empty in a row that is not tapped as a whole.
    Ref<Ui::Button> btn = {};
    bool playSoundOnClick = true;
};

/// Shows one entry as a row of the settings window. It takes the entry's name.
class SettingsEntryView : public Component
{
public:
    explicit SettingsEntryView(SettingsRowParts row) : _row(std::move(row)) {}

    /// Once for each view.
    void Initialize(Ref<SettingsEntryAbstract> entry, SettingsRowHost host);

    /// The window calls this before each opening.
    virtual void OnBeforeShow() { UpdateUi(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Wires the control.
    virtual void Setup() = 0;
    virtual void RefreshValue() {}
    virtual void SetInteractable(bool interactable);
    virtual void UpdateUi();

    /// Throws `InvalidCastException` when the entry is of another kind.
    template <class Kind>
    Kind& EntryAs() const
    {
        if (const auto entry = _entry.As<Kind>())
            return *entry;
        throw InvalidCastException("The setting \"" + _entry->Name() + "\" does not fit its row.");
    }

    SettingsRowParts _row;
    SettingsRowHost _host;

private:
    void UpdateTitle() const;

    Ref<SettingsEntryAbstract> _entry;
};

/// A row with nothing but a title.
class SettingsHeaderEntryView final : public SettingsEntryView
{
public:
    using SettingsEntryView::SettingsEntryView;

protected:
    void Setup() override {}
};

}
