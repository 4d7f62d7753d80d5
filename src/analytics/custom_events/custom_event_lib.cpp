/*
 * Counts what the player does, checks the remote rules against those counters and sends the name
 * of a rule that holds. Every counter change goes through IncreaseEvent, which saves and, if
 * asked, runs CheckTriggers. A name moves from the configuration to the stored waiting list, and
 * from there to the triggered list once the frameworks are ready. Initialize has to load the
 * stored record before it subscribes to events or counts the session, since all of these work on
 * the same data.
 */
#include "analytics/custom_events/custom_event_lib.h"

#include "analytics/trackers/playtime_meter.h"
#include "app_core/backend/remote_config.h"
#include "app_core/events/event_manager.h"
#include "device/backend/crash_reporter.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/instance_slot.h"
#include "metagame/clock/app_time.h"
#include "runtime/rounding.h"

namespace Tumbletile
{
namespace
{

using namespace CustomEvents;

/// Counts focused play time into the rule engine.
class PlaytimeTracker : public Component
{
public:
    explicit PlaytimeTracker(Ref<CustomEventLib> lib) : _lib(lib) {}

    void OnUpdate() override
    {
        // Play time is added without a rule check; the minute loop or the next counted game picks
        // it up.
        if (_meter.Tick())
            _lib->IncreasePlaytime(PlaytimeMeter::PlaytimeSendIntervalInSeconds);
    }

private:
    Ref<CustomEventLib> _lib;
    PlaytimeMeter _meter;
};

std::string ListOf(std::string_view heading, const std::vector<std::string>& names)
{
    // The heading carries a {0} that receives the number of names, as in "Pending Conditions 2:".
    std::string text = Format(heading, names.size()) + "\n";
    for (const auto& name : names)
        text += name + "\n";
    return text;
}

}

void CustomEventLib::Initialize(IRemoteConfig& remoteConfig, std::unique_ptr<ICustomEventLibDataProvider> dataProvider,
                                Ref<ICustomEventLibFrameworks> frameworks, IEventManager& eventManager)
{
    // The stored pointer doubles as the mark that initialisation has begun, so a repeated call
    // cannot subscribe twice or count another session.
    if (_remoteConfig)
        return;
    _remoteConfig = &remoteConfig;
    _dataProvider = std::move(dataProvider);
    _frameworks = frameworks;
    _data = LoadData();

    // Until the configuration arrives the rule list is empty: counters grow and are saved, but no
    // new rule can hold.
    if (remoteConfig.HasFetchEnded())
        ApplyConfigAsync();
    else
        remoteConfig.OnConfigFetched.Add(this, &CustomEventLib::ApplyConfigAsync);
    eventManager.GameRoundFinished.Add(this, [this] { IncreaseEvent(CustomEventTrigger::EndGame, 1, true); });
    eventManager.GameRoundStarted.Add(this, [this] { IncreaseEvent(CustomEventTrigger::StartGame, 1, true); });

    CreatePersistentObject("CustomEventLib - ValueTracker")->Add<PlaytimeTracker>(this);
    StartRoutine(CheckTriggersLoop());
    Device::CrashReporter::Get().Log("Cel init");
    RegisterStartSession();
}

void CustomEventLib::IncreaseEvent(CustomEventTrigger eventType, int amount, bool checkEvents)
{
    _log += Format("IncreaseEvent: {0} amount {1} Time {2}\n", eventType, amount, static_cast<float>(Time::Now()));
    std::int64_t& count = _data.events[eventType];
    // The sum stops at the type's limit instead of wrapping round to a negative count.
    count = AddSaturated(count, std::int64_t{amount});
    Save();
    if (checkEvents)
        CheckTriggers();
}

void CustomEventLib::CheckTriggers()
{
    // Names already waiting or sent leave the list first, so their rules are not evaluated again.
    ClearTriggeredConditions();
    _log += CounterReport();

    bool hasAnyHeld = false;
    for (const auto& rule : _configuration.conditions)
    {
        // Since the list was just cleared, a name found waiting here was added in this same pass:
        // two rules that share a name give one entry.
        if (!rule.Check(*this) || _data.IsWaiting(rule.name))
            continue;
        hasAnyHeld = true;
        _data.waitingToBeSentEvents.push_back(rule.name);
        Debug::Log("[CEL] Add to awaiting list: " + rule.name);
    }
    if (hasAnyHeld)
    {
        // The waiting names are stored before any attempt to send, so they survive if the game
        // closes while the frameworks are not ready. The second clearing leaves only rules that
        // have not held, which Summary lists as untriggered.
        Save();
        ClearTriggeredConditions();
    }

    SendAwaitingEvents();
    Debug::LogFormat("CEL {0}", std::exchange(_log, {}) + Summary());
}

Task<> CustomEventLib::ApplyConfigAsync()
{
    const auto remote = co_await _remoteConfig->DeserializeAsync<RemoteConfiguration>(RemoteConfigKey, "CEL");
    _configuration = remote.value_or(RemoteConfiguration());
    // Names are brought into their final form before the check, because the stored lists are
    // compared by exact name.
    for (auto& rule : _configuration.conditions)
        rule.name = ValidateConditionName(rule.name);
    Save();
    CheckTriggers();
}

Task<> CustomEventLib::CheckTriggersLoop()
{
    while (true)
    {
        // The wait comes first, as initialisation does its own checks. A round without focus is
        // skipped, and the next one comes a minute later.
        co_await DelayRealtime(CheckTriggersIntervalSeconds);
        if (World::HasFocus())
            CheckTriggers();
    }
}

void CustomEventLib::RegisterStartSession()
{
    // The game's clock, which a clock set back does not take back.
    const DateTime now = AppTime::HeldDeviceInstant();
    const DateTime last = _data.dailySessionTimeStamp;
    // A clock set back is no new day, and counts none when it returns to the day already counted.
    if (now.Date() > last.Date() && (now.Day() != last.Day() || now.Month() != last.Month()))
    {
        // The new stamp is set before the count, because IncreaseEvent saves the record and so
        // stores both together.
        _data.dailySessionTimeStamp = now;
        IncreaseEvent(CustomEventTrigger::DailySession, 1, true);
    }
    IncreaseEvent(CustomEventTrigger::StartSession, 1, true);
}

void CustomEventLib::ClearTriggeredConditions()
{
    std::erase_if(_configuration.conditions,
                  [this](const auto& rule) { return _data.IsWaiting(rule.name) || _data.WasSent(rule.name); });
}

void CustomEventLib::SendAwaitingEvents()
{
    // Names stay in the stored list until the frameworks are ready, and each later check tries
    // again.
    if (_data.waitingToBeSentEvents.empty() || !_frameworks->AreFrameworksReady())
        return;
    // The list is emptied before the loop, which works on the names taken out of it. A name that
    // was already sent is dropped here.
    for (const auto& name : std::exchange(_data.waitingToBeSentEvents, {}))
    {
        if (_data.WasSent(name))
            continue;
        Debug::Log("[CEL] Send event: " + name);
        // The name is marked as sent before the call, so a send that throws is logged and not
        // repeated.
        _data.triggeredConditions.push_back(name);
        try
        {
            _frameworks->SendEvent(name);
        }
        catch (const std::exception& error)
        {
            Debug::LogError("[CEL] F. e " + name + " " + Describe(error));
        }
    }
    Save();
}

std::string CustomEventLib::CounterReport() const
{
    return Format(
        "EventCounters:\nTotalMinutesPlayed {0}\nTotalDailySessions {1}\nNumSessionsPlayedSinceInstallation {2}\n"
        "TotalEndGame {3}\nNumDaysSinceInstallation {4}\nInterstitialRatio {5}\nAllAdsRatio {6}\n",
        TotalMinutesPlayed(), TotalDailySessions(), NumSessionsPlayedSinceInstallation(), TotalEndGame(),
        NumDaysSinceInstallation(), InterstitialRatio(), AllAdsRatio());
}

std::string CustomEventLib::Summary() const
{
    std::vector<std::string> untriggered;
    for (const auto& rule : _configuration.conditions)
        untriggered.push_back(rule.name);
    return ListOf("Untriggered Conditions {0}:", untriggered) +
           ListOf("Pending Conditions {0}:", _data.waitingToBeSentEvents) +
           ListOf("Triggered Conditions {0}:", _data.triggeredConditions) +
           Format("Application.isFocused: {0}", World::HasFocus());
}

}
