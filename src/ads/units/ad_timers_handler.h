#pragma once

#include "ads/units/ad_timer.h"
#include "runtime/date_time.h"
#include "runtime/ordered_map.h"

#include <memory>

namespace Tumbletile
{

class IAdClient;

enum class LoadingState
{
    None,
    Requested,
    Failed,
    Loaded,
};
TUMBLETILE_ENUM_NAMES(LoadingState, None, Requested, Failed, Loaded);

/// A unit's refresh and try-again timers, and how its loads have gone. The unit decides when the timers run.
class AdTimersHandler : public Tracked
{
public:
    /// A time of 0 or less makes no timer. Both timers run out in `requestAd`.
    AdTimersHandler(std::string name, float refreshTimeInSeconds, float tryAgainTimeInSeconds,
                    const std::function<void()>& requestAd);

    /// Follows this client's loads in place of the last one's. It may be empty.
    void SetClient(Ref<IAdClient> client);
    void OnAdRequested() { Enter(LoadingState::Requested); }

    LoadingState State() const { return _state; }
    /// When each state was last entered, as the device's instant; the minimum time stands for never.
    const OrderedMap<LoadingState, DateTime>& LastTimesMap() const { return _lastTimesMap; }
    /// How long ago that state was last entered.
    TimeSpan TimeSince(LoadingState state) const;

    /// Null when the unit has none.
    AdTimer* RefreshTimer() const { return _refreshTimer.get(); }
    AdTimer* TryAgainTimer() const { return _tryAgainTimer.get(); }
    /// Logs a failed load, and starts the try-again timer if there is one.
    void TryAgainAfter(const std::string& error);
    void StopTryAgainTimer();
    void CleanupTimers();

    /// Rich text for the debug pages.
    std::string ToString() const;

private:
    void Enter(LoadingState state);
    std::string TimeText(LoadingState state) const;
    std::string LoadingTimeText() const;

    std::string _name;
    Ref<IAdClient> _client;
    LoadingState _state = LoadingState::None;
    OrderedMap<LoadingState, DateTime> _lastTimesMap = {
        {LoadingState::Requested, {}}, {LoadingState::Failed, {}}, {LoadingState::Loaded, {}}};
    std::unique_ptr<AdTimer> _refreshTimer;
    std::unique_ptr<AdTimer> _tryAgainTimer;
};

}
