/*
 * Keeps a running picture of the current screen, game phase and interstitial from events, so that
 * a pause can be reported with the screen's name at once.
 */
#include "analytics/trackers/app_focus_tracker.h"

#include "analytics/api/analytics.h"
#include "analytics/providers/manager.h"
#include "app_core/events/event_manager.h"

namespace Tumbletile::AnalyticsSystem
{

void AppFocusTracker::OnCreate()
{
    // Without this, a pause before the first OnShowScreen event would report the default, Game.
    _screen = Analytics::CurrentAppScreen();
    Analytics::OnShowScreen().Add(this, [this](AppScreen screen) { _screen = screen; });
    Analytics::OnGame().Add(this, [this](Analytics::GameEvent gameEvent) { _gameEvent = gameEvent; });
    EventManager::Instance().OnImpressionInterstitial.Add(this, [this] { _isInterstitialScreen = true; });
    EventManager::Instance().OnCloseFullScreenBanner.Add(this, [this] { _isInterstitialScreen = false; });
}

void AppFocusTracker::OnApplicationPause(bool isPaused)
{
    if (!isPaused)
        return _manager->SendEvent(Config::GroupAutoTracker, "zq_app_resume");
    _manager->SendEvent(Config::GroupAutoTracker, "zq_app_minimize");
    _manager->SendEvent(Config::GroupAutoTracker, "evt_sent_background", {{"screen", ScreenName()}});
}

std::string AppFocusTracker::ScreenName() const
{
    if (!_isInterstitialScreen)
        return GetAnalyticsName(_screen);
    // Any phase but Finish counts as the start, including the initial value before a game event
    // arrives.
    return _gameEvent == Analytics::GameEvent::Finish ? "end_game_interstitial" : "start_game_interstitial";
}

}
