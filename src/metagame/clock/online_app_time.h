#pragma once

#include "engine/assets/data_asset.h"
#include "metagame/clock/real_time_mark.h"
#include "runtime/date_time.h"
#include "runtime/event.h"
#include "runtime/task.h"

namespace Tumbletile
{

class OnlineTimeManager;

/// The online clock: it asks for the time until it has it once, and then keeps it running with real time. The game
/// clock owns it.
class OnlineAppTime : public DataAsset
{
public:
    static constexpr std::string_view InitializingString = "Initializing...";

    int requestTimeoutInSeconds = 30;

    /// Raised after each fetch, and when the simulated loss is switched.
    Event<bool> OnConnectionStatusChanged;

    /// Starts asking, in the background.
    void Initialise();
    void UpdateTime();

    /// Only meaningful once connected: the local time, and the moment in UTC.
    DateTime CurrentTime() const { return _currentInstant.ToLocalTime(); }
    DateTime CurrentInstant() const { return _currentInstant; }
    void AddSecondsToCurrentTime(float seconds);
    bool IsConnected() const { return _gotOnlineTime && !_debugInternetOff; }

    /// Cuts the wait before the next attempt short.
    void RefreshOnlineTimeOnAppFocus();

    void DebugInternetOff(bool off);
    const std::string& DebugGetFetchedURL() const { return _fetchedURL; }

private:
    Task<> GetOnlineTime();

    std::shared_ptr<OnlineTimeManager> _onlineTimeManager;
    DateTime _currentInstant;
    RealTimeMark _lastUpdateRealTime;
    std::string _fetchedURL;
    bool _gotOnlineTime = false;
    bool _debugInternetOff = false;
    bool _skipDelay = false;
};

}
