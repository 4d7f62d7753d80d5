#pragma once

#include "analytics/custom_events/data.h"
#include "analytics/custom_events/rules.h"
#include "app_core/modules/module.h"

namespace Tumbletile
{

class IEventManager;
class IRemoteConfig;

/// Keeps the player's lifetime counters, and sends the name of each remote rule once, when it first holds.
class CustomEventLib : public Module<CustomEventLib>, public ICustomEventLib, public ICustomEventLibIosMig
{
public:
    static constexpr const char* RemoteConfigKey = "custom_events_config";
    static constexpr double CheckTriggersIntervalSeconds = 60;

    /// Only the first call does anything.
    void Initialize(IRemoteConfig& remoteConfig, std::unique_ptr<ICustomEventLibDataProvider> dataProvider,
                    Ref<ICustomEventLibFrameworks> frameworks, IEventManager& eventManager);

    int NumDaysSinceInstallation() const override { return _data.DaysSinceInstallation(); }
    std::int64_t TotalDailySessions() const override { return _data.Count(CustomEventTrigger::DailySession); }
    std::int64_t TotalMinutesPlayed() const override { return _data.MinutesPlayed(); }
    std::int64_t NumSessionsPlayedSinceInstallation() const override
    {
        return _data.Count(CustomEventTrigger::StartSession);
    }
    std::int64_t TotalStartGame() const override { return _data.Count(CustomEventTrigger::StartGame); }
    std::int64_t TotalEndGame() const override { return _data.Count(CustomEventTrigger::EndGame); }
    float InterstitialRatio() const override { return _dataProvider ? _dataProvider->InterstitialRatio() : 0; }
    float AllAdsRatio() const override { return _dataProvider ? _dataProvider->AllAdsRatio() : 0; }
    std::int64_t CumulativeLtv() const override { return _dataProvider ? _dataProvider->CumulativeLtv() : 0; }

    /// The one path of every change to a counter.
    void IncreaseEvent(CustomEventTrigger eventType, int amount, bool checkEvents) override;
    void IncreasePlaytime(int seconds) { IncreaseEvent(CustomEventTrigger::SecondsPlayed, seconds, false); }
    void CheckTriggers();
    /// The debug menu's own way to a counter: the same path, so that it is stored and the rules are checked.
    void IncreaseEventDebug(CustomEventTrigger eventType, int amount, bool checkEvents = true)
    {
        IncreaseEvent(eventType, amount, checkEvents);
    }

    CustomEvents::Data& GetData() override { return _data; }
    void SetData(CustomEvents::Data data) { _data = std::move(data); }
    void Save() override { CustomEvents::SaveData(_data); }

    /// The rules that have not held yet.
    const CustomEvents::RemoteConfiguration& GetConfig() const { return _configuration; }
    /// Empty before `Initialize`.
    const Ref<ICustomEventLibFrameworks>& Frameworks() const { return _frameworks; }

private:
    Task<> ApplyConfigAsync();
    Task<> CheckTriggersLoop();
    void RegisterStartSession();
    void ClearTriggeredConditions();
    void SendAwaitingEvents();
    std::string CounterReport() const;
    std::string Summary() const;

    Ref<ICustomEventLibFrameworks> _frameworks;
    CustomEvents::Data _data;
    CustomEvents::RemoteConfiguration _configuration;
    IRemoteConfig* _remoteConfig = nullptr;
    std::unique_ptr<ICustomEventLibDataProvider> _dataProvider;

    /// Collects lines until the next check logs them as one message.
    std::string _log;
};

}
