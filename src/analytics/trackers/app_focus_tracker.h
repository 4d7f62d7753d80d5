#pragma once

#include "analytics/api/analytics_enums.h"
#include "engine/scene/component.h"

namespace Tumbletile::AnalyticsSystem
{

class Manager;

/// Reports when the game goes to the background, with what was on the screen, and when it comes back.
class AppFocusTracker : public Component
{
public:
    explicit AppFocusTracker(Ref<Manager> manager) : _manager(manager) {}

    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;

private:
    std::string ScreenName() const;

    Ref<Manager> _manager;
    AppScreen _screen = AppScreen::Game;
    Analytics::GameEvent _gameEvent = Analytics::GameEvent::Start;
    bool _isInterstitialScreen = false;
};

}
