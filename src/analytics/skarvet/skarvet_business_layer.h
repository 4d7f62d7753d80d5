#pragma once

#include "analytics/skarvet/skarvet.h"
#include "runtime/event.h"
#include "runtime/guid.h"
#include "runtime/stopwatch.h"

#include <optional>

namespace Tumbletile
{

/// Reports the records that the business layer asks for. The general adapter's delegate is the one in the game.
class ISkarvetBusinessLayerDelegate
{
public:
    virtual ~ISkarvetBusinessLayerDelegate() = default;
    virtual void ReportInitEvent() = 0;
    virtual void ReportClientInitEvent() = 0;
    virtual void ReportMatchEvent(const Guid& matchId, std::int64_t durationInSeconds,
                                  double durationInSecondsWithDecimals) = 0;
    virtual void ReportSessionEvent(std::int64_t durationInSeconds) = 0;
};

/// Turns the game's life into the analytics service's sessions: it sets the client up and starts it, gives every
/// session an identifier and its opening records, and at each trip to the background reports the time spent in front.
/// A return within two minutes goes on with the session. One instance for the process. Main thread only.
class SkarvetBusinessLayer
{
public:
    static constexpr std::int64_t TimeInMillisecondsToWaitInBackgroundWithoutTerminatingSession = 120000;

    static SkarvetBusinessLayer& Instance();

    Event<const Guid&> NewMatchId;
    Event<const Guid&> NewSessionId;

    void SetDelegate(std::shared_ptr<ISkarvetBusinessLayerDelegate> layerDelegate);
    const std::optional<Guid>& CurrentMatchId() const { return _currentMatchId; }
    void SetCurrentMatchId(std::optional<Guid> matchId);
    bool IsSetup() const { return _isSetup; }
    bool IsMatchRunning() const { return _matchTimer.IsRunning(); }

    void Setup(const std::string& apiKey, const std::string& hmacKey,
               std::shared_ptr<ISkarvetBusinessLayerDelegate> layerDelegate, const std::string& userId);
    void Setup(const Skarvet::EnvironmentProperties& environmentProperties,
               std::shared_ptr<ISkarvetBusinessLayerDelegate> layerDelegate, const std::string& userId);
    void StartWithoutUserID();
    void OnMatchStart(std::optional<Guid> clientMatchId = std::nullopt);
    void OnMatchEnd();
    void SetUserId(const std::string& newUserId);

    /// The application's pause notice: true going away, false coming back.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    static std::int64_t WholeSeconds(std::int64_t milliseconds);
    static double SecondsWithTwoDecimals(std::int64_t milliseconds);

private:
    bool ShouldUpdateUserId(const std::string& newUserId) const;
    void StartNewSession();
    void StartNewMicroSession();
    void EndMicroSession();
    void OnApplicationIntoBackground();
    void OnApplicationIntoForeground();
    void ReportMatch(std::int64_t milliseconds);

    std::shared_ptr<ISkarvetBusinessLayerDelegate> _delegate;
    Stopwatch _sessionTimer;
    Stopwatch _backgroundTimer;
    Stopwatch _matchTimer;
    std::optional<Guid> _currentMatchId;
    bool _isSetup = false;
};

}
