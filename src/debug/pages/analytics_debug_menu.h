#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

namespace AnalyticsSystem
{
class Manager;
}

/// Shows whether the game's analytics is ready and what each provider has sent, and sends every combination of the
/// common events once.
class AnalyticsDebugMenu final : public DebugMenuPage
{
public:
    enum class Status
    {
        None,
        Initializing,
        InitializingError,
        TestingEvents,
        EventError,
        Done,
    };

    std::string PageTitle() const override { return "Analytics"; }
    void OnStart() override;

    static std::string GetStatus();
    std::string GetProvidersInfo();
    /// A fresh record of launches and play time, which the analytics layer stores at its next save.
    static void ClearData();
    void Initialize();
    Task<> TestCommonEvents();
    /// The 491 calls, in one frame.
    static void TestEvents();

private:
    AnalyticsSystem::Manager* _manager = nullptr;
    Status _status = Status::None;
    bool _initialized = false;
};

}
