#pragma once

#include "engine/scene/component.h"
#include "runtime/date_time.h"

namespace Tumbletile::Tarvella::Core
{

/// Seconds since 1970, with their fraction.
namespace UnixTimeHelper
{
double Now();

/// A date of unspecified kind is taken as local, with a warning.
double ToUnixTimestamp(DateTime dateTime);
DateTime ToDateTime(double unixTimestamp, DateTimeKind kind = DateTimeKind::Utc);
}

namespace SystemTime
{
/// In milliseconds.
std::int64_t UptimeSinceBoot();
}

/// A countdown in game time that can be started anew. It runs as a routine of its component.
class TimeOut
{
public:
    using Listener = std::function<void(const std::string& id)>;

    explicit TimeOut(std::string id) : _id(std::move(id)) {}
    TimeOut(const TimeOut&) = delete;
    ~TimeOut() { StopTimeOut(); }

    void SetComponent(Ref<Component> component) { _component = std::move(component); }
    void SetTimeOutListener(Listener listener) { _listener = std::move(listener); }
    void SetTimeOutSeconds(float seconds) { _timeoutSeconds = seconds; }

    /// A time-out of 0 fires inside the call.
    void StartTimeOut();
    void StopTimeOut() { _routine.Stop(); }

private:
    Task<> CountDown();

    std::string _id;
    float _timeoutSeconds = 30;
    Ref<Component> _component;
    Listener _listener;
    Routine _routine;
};

}
