#pragma once

#include "analytics/custom_events/legacy/legacy_rules.h"
#include "engine/scene/component.h"

namespace Tumbletile
{
class IRemoteConfig;
}

namespace Tumbletile::OldZQCustomEvents
{

/// The rule engine of earlier versions, which wrote the files that the converter reads. `CustomEventLib` has taken its
/// place: added to a scene, it destroys its object at once.
class ZQCustomEvents : public Component, public ICustomEventLib
{
public:
    /// Adds the rule that each value holds, unless one of exactly that name is there.
    static void ApplyRemoteConfig(const OrderedMap<std::string, std::string>& config,
                                  DictionaryOfZQComposedRulesBoolean& conditions);

    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;

    int NumDaysSinceInstallation() const override;
    std::int64_t TotalDailySessions() const override { return Count(ZQCustomEventTriggerType::DAILYSESSION); }
    std::int64_t TotalMinutesPlayed() const override { return Count(ZQCustomEventTriggerType::SECONDSPLAYED) / 60; }
    std::int64_t NumSessionsPlayedSinceInstallation() const override
    {
        return Count(ZQCustomEventTriggerType::STARTSESSION);
    }
    std::int64_t TotalStartGame() const override { return 0; }
    std::int64_t TotalEndGame() const override { return Count(ZQCustomEventTriggerType::ENDGAME); }
    float InterstitialRatio() const override { return 1; }
    float AllAdsRatio() const override { return 1; }
    std::int64_t CumulativeLtv() const override { return 0; }

    void InitDateTime();
    void InitEvents();

    /// Reads the stored rules, then takes every remote value for a rule and registers the launch.
    Task<> LoadAllConditions(IRemoteConfig* remoteConfig);

    void RefreshTotalTimeSessions();
    std::int64_t IncrementEventByType(ZQCustomEventTriggerType type);
    void CheckTriggers();
    void Save() const;

private:
    std::size_t IndexOf(ZQCustomEventTriggerType type) const;
    std::int64_t Count(ZQCustomEventTriggerType type) const { return _events.values[IndexOf(type)]; }
    void RegisterStartSession();
    void TriggerFollowingRule(std::size_t index);
    void StoreEvents() const;
    void StoreTriggers() const;

    DictionaryOfZQCustomEventTriggerTypeLong _events;
    DictionaryOfZQComposedRulesBoolean _conditions;
};

}
