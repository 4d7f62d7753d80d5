#pragma once

#include "engine/net/http.h"
#include "runtime/date_time.h"

namespace Tumbletile
{

/// A web site that tells the time, and the way to read its answer.
class IOnlineTimeService
{
public:
    virtual ~IOnlineTimeService() = default;

    virtual std::string OnlineTimeUrl() const = 0;

    /// In UTC; empty when the answer holds no time. Throws when it holds a malformed one.
    virtual std::optional<DateTime> OnlineTimeParser(const Http::Response& response) const = 0;
};

/// Any site, by the "Date" header of its answer.
class OnlineTimeHeaderService : public IOnlineTimeService
{
public:
    std::optional<DateTime> OnlineTimeParser(const Http::Response& response) const override;
};

/// The first of the device's time servers.
class GoogleService final : public OnlineTimeHeaderService
{
public:
    std::string OnlineTimeUrl() const override;
};

/// The second of the device's time servers.
class AppleService final : public OnlineTimeHeaderService
{
public:
    std::string OnlineTimeUrl() const override;
};

/// A time API that answers in JSON. The game does not ask it.
class WorldTimeAPI final : public IOnlineTimeService
{
public:
    /// `origin` is the scheme and the host.
    explicit WorldTimeAPI(std::string origin) : _origin(std::move(origin)) {}

    std::string OnlineTimeUrl() const override { return _origin + "/api/timezone/Etc/GMT"; }
    std::optional<DateTime> OnlineTimeParser(const Http::Response& response) const override;

private:
    std::string _origin;
};

}
