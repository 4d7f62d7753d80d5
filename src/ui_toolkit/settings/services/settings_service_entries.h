#pragma once

#include "ui_toolkit/settings/entries/settings_action_entry.h"

namespace Tumbletile
{

/// An action row that calls one of the game's services. A failure of that call is logged, and the row's listeners
/// still hear of the tap.
class SettingsServiceEntry : public SettingsActionEntry
{
protected:
    virtual void CallService() = 0;

    void InvokeSetting(Ref<SettingsEntryAbstract> value) final;
};

/// Shows the game's version. Enough taps on it open the debug menu.
class SettingsApplicationVersionEntry final : public SettingsServiceEntry
{
public:
    std::string Title() const override;

protected:
    void CallService() override;
};

/// Opens the support desk.
class SettingsContactUsEntry final : public SettingsServiceEntry
{
protected:
    void CallService() override;
};

/// Shares the game with one of its messages, picked at random.
class SettingsShareWithFriendsEntry final : public SettingsServiceEntry
{
public:
    std::string sharingPopupTitleKey;
    std::string sharingSubjectKey;
    std::vector<std::string> sharingMessagesKeys;

    void Fields(JsonFields& field) override;

protected:
    void CallService() override;
};

}
