#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

class ISharePlatform;
enum class CustomEventTrigger;

namespace CustomEvents
{
struct Data;
}

/// The custom-events rule engine: its counters, its remote rules and which of them have been sent.
class CustomEventLibDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Custom Event Lib"; }
    static std::optional<Color> TabColor() { return Color::Bytes(229, 177, 255); }
    void OnStart() override;

    static std::string GetStatus();
    static std::string GetFrameworksStatus();
    static std::string GetDataValues();
    static std::string GetEvents();
    static std::string GetEventState(const std::string& eventName, const CustomEvents::Data& data);
    static std::string GetMigration();

private:
    static void ClearData();
    static void FrameworksSendTestEvent();
    static void CheckTriggers();
    static void AddButtonValue(CustomEventTrigger value);
};

/// Tries each way of sharing the game.
class SharingDebugMenu final : public DebugMenuPage
{
public:
    static constexpr const char* TestTitle = "Test title";
    static constexpr const char* TestText = "Test text to share";

    std::string PageTitle() const override { return "Sharing"; }
    void OnStart() override;

    /// Null until the share module has been initialised.
    static ISharePlatform* GetSharePlatform();
};

}
