#pragma once

#include "drive/driver.h"
#include "runtime/base64.h"
#include "runtime/hash.h"
#include "runtime/json.h"
#include "support/loopback_server.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace Tumbletile
{

/// The analytics service's collector on 127.0.0.1. It checks each package's checksum over the bytes it received and
/// answers 400 to a wrong one; otherwise it gives the answer that the test has set. It keeps the packages that it
/// took, the metrics and every request in order.
class SkarvetCollector
{
public:
    static constexpr std::string_view ApiKey = "1f0e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    static constexpr std::string_view HmacKey = "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d";

    SkarvetCollector() = default;

    std::string Url() const { return _server.Url(""); }

    /// The status of the next answers; `hangs` leaves them unanswered until the client gives up.
    void Answer(int status, std::string body = "{}", bool hangs = false)
    {
        std::lock_guard lock(_mutex);
        _reply = {.status = status, .headers = {}, .body = std::move(body), .hangs = hangs};
    }

    /// The bodies of the packages that were answered with a success, in order.
    std::vector<Json> Packages() const
    {
        std::lock_guard lock(_mutex);
        return _packages;
    }

    std::vector<Json> Metrics() const
    {
        std::lock_guard lock(_mutex);
        return _metrics;
    }

    std::vector<Http::Request> Requests() const { return _server.Requests(); }

    int CountOf(int status) const
    {
        std::lock_guard lock(_mutex);
        return static_cast<int>(std::ranges::count(_statuses, status));
    }

    /// The events of the delivered packages, each with its type, in order.
    std::vector<std::pair<std::string, Json>> Events() const
    {
        std::vector<std::pair<std::string, Json>> events;
        for (const Json& package : Packages())
        {
            for (const auto& [type, group] : package.At("events").Members())
            {
                for (const Json& event : group.Items())
                    events.emplace_back(type, event);
            }
        }
        return events;
    }

    std::vector<Json> EventsOf(std::string_view type) const
    {
        std::vector<Json> found;
        for (auto& [eventType, event] : Events())
        {
            if (eventType == type)
                found.push_back(event);
        }
        return found;
    }

private:
    LoopbackServer::Reply Receive(const Http::Request& request)
    {
        std::lock_guard lock(_mutex);
        if (request.url == "/client_metrics")
        {
            _metrics.push_back(Json::Parse(request.body));
            return {};
        }
        const auto checksum = Http::FindHeader(request.headers, "checksum");
        if (checksum != Base64::Encode(Hash::HmacSha1(HmacKey, request.body)) ||
            Http::FindHeader(request.headers, "apikey") != ApiKey)
        {
            _statuses.push_back(400);
            return {.status = 400, .headers = {}, .body = "wrong checksum", .hangs = false};
        }
        _statuses.push_back(_reply.status);
        if (_reply.status / 100 == 2 && !_reply.hangs)
            _packages.push_back(Json::Parse(request.body));
        return _reply;
    }

    mutable std::mutex _mutex;
    LoopbackServer::Reply _reply = {.status = 200, .headers = {}, .body = "{}", .hangs = false};
    std::vector<Json> _packages;
    std::vector<Json> _metrics;
    std::vector<int> _statuses;
    LoopbackServer _server{[this](const Http::Request& request) { return Receive(request); }};
};

/// Runs frames on the game's clock until the condition holds. The bound is real time, since the collector runs on it.
inline bool RunUntilReal(Driver& driver, const std::function<bool()>& condition, double seconds = 30)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        driver.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}
