#pragma once

#include "ui_toolkit/settings/services/settings_service_entries.h"

namespace Tumbletile
{

/// Restores purchases behind the loading overlay. Android's store does that by itself, so the row is hidden.
class SettingsRestorePurchasesEntry final : public SettingsServiceEntry
{
public:
    bool ShouldShow() const override { return false; }

protected:
    void CallService() override;

private:
    void Report(bool succeeded);
};

}
