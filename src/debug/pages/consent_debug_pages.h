#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// The terms and the targeted-ads consent, which can be given, accepted or withdrawn here.
class ConsentDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Consent"; }
    void OnStart() override;
};

/// The consent plug-in's own state and requests.
class UmpConsentDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "UMP Consent"; }
    void OnStart() override;

    /// Forgets the stored answers; the providers in memory keep theirs until the next launch.
    static void RemoveProviderPrefs();
};

/// Tracking authorisation, which this platform does not have.
class AttDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "ATT"; }
    void OnStart() override { AddText("ATT not supported on Android", ""); }
};

}
