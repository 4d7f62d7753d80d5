#pragma once

#include "engine/scene/waits.h"
#include "runtime/date_time.h"

namespace Tumbletile::InAppUpdates
{

/// The clock by which the days since an update was first seen are counted.
class IDateTimeProvider
{
public:
    virtual ~IDateTimeProvider() = default;
    virtual DateTime Now() const = 0;
};

class SystemDateTimeProvider final : public IDateTimeProvider
{
public:
    DateTime Now() const override { return DateTime::UtcNow(); }
};

/// A clock for tests, on which a day passes every five seconds.
class GraduallyIncreasingTimeProvider final : public IDateTimeProvider
{
public:
    GraduallyIncreasingTimeProvider() : _running(Run()) {}
    GraduallyIncreasingTimeProvider(const GraduallyIncreasingTimeProvider&) = delete;
    ~GraduallyIncreasingTimeProvider() override { _running.Stop(); }

    DateTime Now() const override { return _now; }
    void SetNow(DateTime now) { _now = now; }

private:
    Task<> Run()
    {
        while (true)
        {
            co_await DelayRealtime(5);
            _now = _now.AddDays(1);
        }
    }

    DateTime _now = DateTime::UtcNow();
    Task<> _running;
};

}
