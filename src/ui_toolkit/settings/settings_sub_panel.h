#pragma once

#include "engine/scene/template.h"
#include "ui_toolkit/modals/abstract_showable.h"

namespace Tumbletile
{

class SettingsSubPanel;
class SettingsTopBar;

/// Keeps a stack of sub-panels.
class ISubPanelParent
{
public:
    virtual ~ISubPanelParent() = default;

    virtual const SettingsTopBar& TopBar() const = 0;

    /// Builds the sub-panel into `instance` if that is empty, and puts it on top.
    virtual void AddSubPanel(const Template<SettingsSubPanel>& subPanelTemplate, Ref<SettingsSubPanel>& instance) = 0;
    virtual void RemoveSubPanel(const Ref<SettingsSubPanel>& subPanel) = 0;
};

/// A page that slides over the settings' rows and takes over their top bar.
class SettingsSubPanel : public AbstractShowable
{
public:
    /// Sets the secondary button's title key and action.
    using DelegateButtonControl = std::function<void(std::string, std::function<void()>)>;

    using AbstractShowable::AbstractShowable;

    void SetupSubPanel(Ref<ISubPanelParent> parent);

protected:
    /// Without one the top bar keeps its title.
    virtual std::optional<std::string> TitleKey() const { return std::nullopt; }

    /// Hides the button, unless it is overridden.
    virtual void TakeControlOfSecondaryButton(const DelegateButtonControl& control) { control({}, {}); }

    void OnBeforeShow() override;
    void OnBeforeHide() override;

private:
    Ref<ISubPanelParent> _subPanelParent;
};

/// A sub-panel with nothing but a title.
class DummySettingsSubPanel final : public SettingsSubPanel
{
public:
    using SettingsSubPanel::SettingsSubPanel;

protected:
    void Setup() override {}
    std::optional<std::string> TitleKey() const override { return "Dummy"; }
};

}
