#pragma once

#include "runtime/enum_names.h"

#include <cstdint>
#include <string>

namespace Tumbletile
{

namespace CustomEvents
{
struct Data;
}

/// The keys of the lifetime counters.
enum class CustomEventTrigger
{
    StartGame,
    EndGame,
    Interstitial,
    StartSession,
    DailySession,
    SecondsPlayed,
};
TUMBLETILE_ENUM_NAMES(CustomEventTrigger, StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed);

/// The metrics that come from the advertising statistics.
class ICustomEventLibDataProvider
{
public:
    virtual ~ICustomEventLibDataProvider() = default;

    virtual float InterstitialRatio() const = 0;
    virtual float AllAdsRatio() const = 0;

    /// The revenue of all paid impressions, in millionths.
    virtual std::int64_t CumulativeLtv() const = 0;
};

/// The player's lifetime metrics.
class ICustomEventLib : public ICustomEventLibDataProvider
{
public:
    virtual int NumDaysSinceInstallation() const = 0;
    virtual std::int64_t TotalDailySessions() const = 0;
    virtual std::int64_t TotalMinutesPlayed() const = 0;
    virtual std::int64_t NumSessionsPlayedSinceInstallation() const = 0;
    virtual std::int64_t TotalStartGame() const = 0;
    virtual std::int64_t TotalEndGame() const = 0;
};

/// Where the name of a rule that holds is sent.
class ICustomEventLibFrameworks
{
public:
    virtual ~ICustomEventLibFrameworks() = default;

    virtual bool AreFrameworksReady() const = 0;
    virtual bool SendEvent(const std::string& eventName) = 0;
};

/// The rule engine as a migration of older data sees it.
class ICustomEventLibIosMig
{
public:
    virtual ~ICustomEventLibIosMig() = default;

    virtual void IncreaseEvent(CustomEventTrigger eventType, int amount, bool checkEvents) = 0;
    virtual CustomEvents::Data& GetData() = 0;
    virtual void Save() = 0;
};

}
