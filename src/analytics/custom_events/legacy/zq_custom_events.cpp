/*
 * Counts launches, days, games and seconds, and sends the name of each rule whose conditions the
 * counters meet. InitDateTime and InitEvents belong before LoadAllConditions, which ends by
 * registering the launch and needs the counters to exist. Each increment stores the counters and
 * then checks the rules, so any of them can lead to a send. A rule that was sent is marked in its
 * file and passed over from then on.
 */
#include "analytics/custom_events/legacy/zq_custom_events.h"

#include "analytics/custom_events/default_frameworks.h"
#include "analytics/providers/facebook_manager.h"
#include "app_core/backend/remote_config.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "foundation/logging/debug.h"

namespace Tumbletile::OldZQCustomEvents
{

using namespace ZQCustomPrefsPaths;
using enum ZQCustomEventTriggerType;

void ZQCustomEvents::ApplyRemoteConfig(const OrderedMap<std::string, std::string>& config,
                                       DictionaryOfZQComposedRulesBoolean& conditions)
{
    for (const auto& [key, text] : config)
    {
        const auto rule = TryFromJsonText<ZQComposedRule>(text);
        // One unreadable value costs only its own rule; the loop goes on. A rule already present
        // keeps its definition and its sent flag.
        if (!rule)
            Debug::Log("couldn't load trigger with key: " + key);
        else if (std::ranges::count(conditions.keys, rule->name, &ZQComposedRule::name) == 0)
            conditions.Add(*rule, false);
    }
}

void ZQCustomEvents::OnCreate()
{
    Owner()->DestroyNow();
}

void ZQCustomEvents::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        RefreshTotalTimeSessions();
}

int ZQCustomEvents::NumDaysSinceInstallation() const
{
    const auto installed = LoadLocalTime(PrefsTimeDayInstallationCustomEvents);
    return installed ? (DateTime::Now() - *installed).Days() : 0;
}

void ZQCustomEvents::InitDateTime()
{
    // The installation time is written only when none is stored, while the session's start is
    // replaced at each call.
    if (!LoadLocalTime(PrefsTimeDayInstallationCustomEvents))
        StoreLocalTime(PrefsTimeDayInstallationCustomEvents, DateTime::Now());
    StoreLocalTime(PrefsStartSessionTimeStamp, DateTime::Now());
}

void ZQCustomEvents::InitEvents()
{
    _events = LoadEvents().value_or(DictionaryOfZQCustomEventTriggerTypeLong());
    if (!_events.keys.empty())
        return;
    // Every type gets an entry, because IndexOf throws for a missing one.
    for (const auto type : {DAILYSESSION, ENDGAME, INTERSTITIAL, SECONDSPLAYED, STARTSESSION})
        _events.Add(type, 0);
    StoreEvents();
}

Task<> ZQCustomEvents::LoadAllConditions(IRemoteConfig* remoteConfig)
{
    // The stored rules come first, so their sent flags outlast the merge with the remote ones.
    _conditions = LoadConditions().value_or(DictionaryOfZQComposedRulesBoolean());
    co_await remoteConfig->BringOnlineAsync();

    OrderedMap<std::string, std::string> config;
    for (const auto& key : remoteConfig->Keys())
        if (key != "DEFAULT")
            config.Set(key, remoteConfig->GetString(key));
    ApplyRemoteConfig(config, _conditions);
    StoreTriggers();
    RegisterStartSession();
}

void ZQCustomEvents::RefreshTotalTimeSessions()
{
    const DateTime now = DateTime::Now();
    const DateTime began = LoadLocalTime(PrefsStartSessionTimeStamp).value_or(now);
    // Moving the start to now keeps the next call from counting the same time again: calls 60 and
    // 90 seconds after the start add 60 and then 30.
    StoreLocalTime(PrefsStartSessionTimeStamp, now);
    if (_events.keys.empty())
        return;
    _events.values[IndexOf(SECONDSPLAYED)] += static_cast<std::int64_t>((now - began).TotalSeconds());
    StoreEvents();
}

std::int64_t ZQCustomEvents::IncrementEventByType(ZQCustomEventTriggerType type)
{
    // The rules are checked after the increment, so they see the new count.
    ++_events.values[IndexOf(type)];
    StoreEvents();
    CheckTriggers();
    return Count(type);
}

void ZQCustomEvents::CheckTriggers()
{
    for (std::size_t index = 0; index < _conditions.keys.size(); ++index)
    {
        // A sent rule is not checked again, even if its metrics still hold.
        if (_conditions.values[index])
            continue;
        Debug::Log(_conditions.keys[index].name + " Checking ... ");
        if (_conditions.keys[index].Check(*this))
            TriggerFollowingRule(index);
    }
}

void ZQCustomEvents::Save() const
{
    StoreEvents();
    StoreTriggers();
}

std::size_t ZQCustomEvents::IndexOf(ZQCustomEventTriggerType type) const
{
    const auto found = std::ranges::find(_events.keys, type);
    // Count goes through here too, so reading a counter before InitEvents has filled the list
    // throws.
    if (found == _events.keys.end())
        throw KeyNotFoundException(Format("There is no counter {0}", type));
    return found - _events.keys.begin();
}

void ZQCustomEvents::RegisterStartSession()
{
    const DateTime now = DateTime::Now();
    const DateTime last = LoadLocalTime(PrefsDailySessionTimeStamp).value_or(DateTime::MinValue());
    // A clock set back is no new day, and counts none when it returns to the day already counted.
    if (now.Date() > last.Date() && (now.Day() != last.Day() || now.Month() != last.Month()))
    {
        StoreLocalTime(PrefsDailySessionTimeStamp, now);
        // The day is counted before the launch, and each call checks the rules. A rule that needs
        // both new counts falls due at the second.
        IncrementEventByType(DAILYSESSION);
    }
    IncrementEventByType(STARTSESSION);
}

void ZQCustomEvents::TriggerFollowingRule(std::size_t index)
{
    // A reference, so the cut name replaces the stored one and the file holds the text that was
    // sent.
    std::string& name = _conditions.keys[index].name;
    name = CustomEvents::ValidateConditionName(name);
    // Set before sending, and kept if that fails: the event is not tried again. An exception from
    // one service also leaves out those that come after it.
    _conditions.values[index] = true;
    try
    {
        DefaultFrameworks::SendToAllServices(FacebookManager::Instance(), name);
    }
    catch (const std::exception&)
    {
        Debug::Log("For some reason the event '" + name + "' was not fired in one or more tracker.");
    }
    StoreTriggers();
}

void ZQCustomEvents::StoreEvents() const
{
    DataFolder::Write(PathSerializationEvents, ToJsonText(_events));
}

void ZQCustomEvents::StoreTriggers() const
{
    DataFolder::Write(PathSerializationConditions, ToJsonText(_conditions));
}

}
