/*
 * Measures session and match time with three stopwatches whose running state also tells the layer
 * where it stands: in front, away or inside a match. Setup starts the client, opens a session if
 * the client holds a real user id and subscribes to the pause notice. After that, trips to the
 * background and user changes close a stretch of time with EndMicroSession, which reports it, and
 * open the next with StartNewSession or StartNewMicroSession. The match id outlives a stretch, so
 * an unfinished match carries on in the next one. Records go through the delegate, which must be
 * set before a session starts or ends.
 */
#include "analytics/skarvet/skarvet_business_layer.h"

#include "foundation/core/events/application_events.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

SkarvetLogger& Logger()
{
    return Skarvet::Instance().Logger();
}

std::int64_t Milliseconds(const Stopwatch& stopwatch)
{
    return stopwatch.ElapsedMilliseconds();
}

}

// The instance is never deleted, so calls made late in the process's shutdown still find it.
SkarvetBusinessLayer& SkarvetBusinessLayer::Instance()
{
    static SkarvetBusinessLayer& instance = *new SkarvetBusinessLayer;
    return instance;
}

void SkarvetBusinessLayer::SetDelegate(std::shared_ptr<ISkarvetBusinessLayerDelegate> layerDelegate)
{
    _delegate = std::move(layerDelegate);
}

// The id is stored before listeners are told, so they can already read it back. Clearing it
// notifies nobody, and the match timer is not touched either way.
void SkarvetBusinessLayer::SetCurrentMatchId(std::optional<Guid> matchId)
{
    _currentMatchId = matchId;
    if (matchId)
        NewMatchId.Invoke(*matchId);
}

// 2500 ms gives 2 and 3500 ms gives 4.
std::int64_t SkarvetBusinessLayer::WholeSeconds(std::int64_t milliseconds)
{
    // Halves go to the even neighbour, the default rounding of the floating-point unit.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(milliseconds) / 1000));
}

// Rounds to hundredths first and then scales down: 1234 ms becomes 123.4, then 123, then 1.23.
double SkarvetBusinessLayer::SecondsWithTwoDecimals(std::int64_t milliseconds)
{
    return std::nearbyint(static_cast<double>(milliseconds) / 10) / 100;
}

void SkarvetBusinessLayer::Setup(const std::string& apiKey, const std::string& hmacKey,
                                 std::shared_ptr<ISkarvetBusinessLayerDelegate> layerDelegate,
                                 const std::string& userId)
{
    Setup(Skarvet::EnvironmentProperties{apiKey, hmacKey}, std::move(layerDelegate), userId);
}

void SkarvetBusinessLayer::Setup(const Skarvet::EnvironmentProperties& environmentProperties,
                                 std::shared_ptr<ISkarvetBusinessLayerDelegate> layerDelegate,
                                 const std::string& userId)
{
    _delegate = std::move(layerDelegate);
    Skarvet& client = Skarvet::Instance();
    client.Setup(environmentProperties);
    // A later call swaps the delegate and the client's keys but neither starts the client nor
    // subscribes again. A given user id takes the full SetUserId path, which closes the old user's
    // session.
    if (_isSetup)
    {
        Logger().Warning("Business Layer: Setup called when business layer was already setup. Will replace current "
                         "setup with the given parameters");
        if (!userId.empty())
            SetUserId(userId);
        return;
    }
    // Goes straight to the client, because this class's own SetUserId ignores calls until _isSetup
    // is true.
    if (!userId.empty())
        client.SetUserId(userId);
    client.Start();
    // With the pending tag or no id, no session opens here; a later SetUserId or return to the
    // foreground opens it.
    if (!client.UserId().empty() && client.UserId() != Skarvet::PendingUserIdTag)
        StartNewSession();
    auto& events = Tarvella::Core::ApplicationEvents::Instance()->Paused;
    events.Remove(this, &SkarvetBusinessLayer::OnApplicationPause);
    events.Add(this, &SkarvetBusinessLayer::OnApplicationPause);
    _isSetup = true;
}

// Before setup the answer is false in both branches, but the comparison still runs and may log a
// second line.
bool SkarvetBusinessLayer::ShouldUpdateUserId(const std::string& newUserId) const
{
    if (!_isSetup)
        Logger().Warning("Business Layer: SetUserId called when business layer was not setup. Ignoring call.");
    if (newUserId == Skarvet::Instance().UserId())
    {
        Logger().Info("Business Layer: SetUserId was called but it does not change the current userId. Ignoring call");
        return false;
    }
    return _isSetup;
}

void SkarvetBusinessLayer::SetUserId(const std::string& newUserId)
{
    if (!ShouldUpdateUserId(newUserId))
        return;
    if (_matchTimer.IsRunning())
        Logger().Warning(
            "Business Layer: Switching user while a match is running. A match will start in the new user.");
    // Must come before the client gets the new id, so that the closing records are reported while
    // the old user is still current.
    if (_sessionTimer.IsRunning())
        EndMicroSession();
    Skarvet::Instance().SetUserId(newUserId);
    // An empty id ends the old session without opening another.
    if (!newUserId.empty())
        StartNewSession();
}

void SkarvetBusinessLayer::StartWithoutUserID()
{
    SetUserId(std::string(Skarvet::PendingUserIdTag));
}

void SkarvetBusinessLayer::StartNewSession()
{
    const Guid sessionId = Guid::NewGuid();
    // The client needs the new id before the delegate reports, or the opening records would carry
    // the previous session's.
    Skarvet::Instance().SetSessionId(sessionId.ToString());
    NewSessionId.Invoke(sessionId);
    _delegate->ReportInitEvent();
    _delegate->ReportClientInitEvent();
    StartNewMicroSession();
}

void SkarvetBusinessLayer::StartNewMicroSession()
{
    _sessionTimer.Start();
    // An id still held means the match was cut off by a pause or a user change. It is therefore
    // reported in pieces under one id: 40 seconds, a pause and 20 more give two match records, 40
    // and 20.
    if (_currentMatchId)
        _matchTimer.Start();
}

// The id can be missing if it was cleared while the timer ran; a default Guid is reported then.
// Both durations come from the same reading, so 1500 ms is sent as 2 and 1.5.
void SkarvetBusinessLayer::ReportMatch(std::int64_t milliseconds)
{
    _delegate->ReportMatchEvent(_currentMatchId.value_or(Guid()), WholeSeconds(milliseconds),
                                SecondsWithTwoDecimals(milliseconds));
}

// Each reading is taken before its reset, and each timer is reset before its record is reported.
// _currentMatchId is left alone on purpose of StartNewMicroSession, which uses it to resume the
// match.
void SkarvetBusinessLayer::EndMicroSession()
{
    const std::int64_t sessionMilliseconds = Milliseconds(_sessionTimer);
    _sessionTimer.Reset();
    if (_matchTimer.IsRunning())
    {
        const std::int64_t matchMilliseconds = Milliseconds(_matchTimer);
        _matchTimer.Reset();
        ReportMatch(matchMilliseconds);
    }
    _delegate->ReportSessionEvent(WholeSeconds(sessionMilliseconds));
}

// The client is stopped only after the closing records are handed over, and started again before
// the opening ones.
void SkarvetBusinessLayer::OnApplicationPause(bool paused)
{
    if (paused)
    {
        Logger().Info("Business Layer: going away into background");
        OnApplicationIntoBackground();
        Skarvet::Instance().Stop();
        return;
    }
    Logger().Info("Business Layer: coming into foreground");
    Skarvet::Instance().Start();
    OnApplicationIntoForeground();
}

void SkarvetBusinessLayer::OnApplicationIntoBackground()
{
    // The running background timer marks the game as away; without this check a repeated notice
    // would report another session.
    if (_backgroundTimer.IsRunning())
    {
        Logger().Warning("Business Layer: Application already triggered into background event, ignoring repeated "
                         "OnApplicationIntoBackground.");
        return;
    }
    _backgroundTimer.Start();
    EndMicroSession();
}

void SkarvetBusinessLayer::OnApplicationIntoForeground()
{
    if (_backgroundTimer.IsRunning())
    {
        const std::int64_t away = Milliseconds(_backgroundTimer);
        _backgroundTimer.Reset();
        // Exactly 120000 ms away still continues the session; 120001 opens a new one.
        if (away > TimeInMillisecondsToWaitInBackgroundWithoutTerminatingSession)
            StartNewSession();
        else
            StartNewMicroSession();
        return;
    }
    if (_sessionTimer.IsRunning())
    {
        Logger().Warning("Business Layer: Application already triggered into foreground event, ignoring repeated "
                         "OnApplicationIntoForeground.");
        return;
    }
    // Neither timer runs, so no session has been opened yet and a full one is due.
    Logger().Info("Business Layer: Application was launched.");
    StartNewSession();
}

void SkarvetBusinessLayer::OnApplicationQuit()
{
    Logger().Info("Business Layer: application quitting");
    // While away, the session was already reported on the way out, and ending it here would report
    // it twice.
    if (!_backgroundTimer.IsRunning())
        EndMicroSession();
    Skarvet::Instance().Stop();
}

void SkarvetBusinessLayer::OnMatchStart(std::optional<Guid> clientMatchId)
{
    if (!_isSetup)
    {
        Logger().Warning("Business Layer: OnMatchStart called when business layer was not setup. Ignoring call.");
        return;
    }
    if (_matchTimer.IsRunning())
    {
        Logger().Warning(
            "Business Layer: OnMatchStart called when a match was already underway. Ignoring second call.");
        return;
    }
    Logger().Info("Business Layer: OnMatchStart called.");
    // Started before the id is announced, so NewMatchId listeners already see the match as
    // running.
    _matchTimer.Start();
    SetCurrentMatchId(clientMatchId ? *clientMatchId : Guid::NewGuid());
}

void SkarvetBusinessLayer::OnMatchEnd()
{
    if (!_isSetup)
    {
        Logger().Warning("Business Layer: OnMatchEnd called when business layer was not setup. Ignoring call.");
        return;
    }
    if (!_matchTimer.IsRunning())
    {
        Logger().Error(
            "Business Layer: OnMatchEnd was called without a matching OnMatchStart call. No event will be reported.");
        return;
    }
    Logger().Info("Business Layer: OnMatchEnd called.");
    const std::int64_t milliseconds = Milliseconds(_matchTimer);
    _matchTimer.Reset();
    ReportMatch(milliseconds);
    // Cleared after the report, which reads it. If it stayed, the next stretch would start the
    // match timer again.
    _currentMatchId.reset();
}

}
