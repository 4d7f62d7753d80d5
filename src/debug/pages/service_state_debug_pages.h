#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Whether the watchdog over the main thread runs, and a freeze to test it.
class AnrWatchCatDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "ANR WatchCat"; }
    void OnStart() override;
    void OnEnable() override { UpdateButtons(); }

private:
    void UpdateButtons();

    std::vector<Ref<ButtonControl>> _buttons;
};

/// The VIP module's subscriptions, to buy, and its promotion.
class VipStatusDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "VIP"; }
    void OnEnable() override;

private:
    void Build();
    void Rebuild();

    bool created = false;
};

/// The purchase statistics that the service library keeps.
class StatisticsDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Statistics"; }
    void OnStart() override;
};

}
