#pragma once

#include "analytics/skarvet/skarvet_logger.h"
#include "runtime/task.h"

#include <any>
#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tumbletile
{

class ServerContent;
class ServerContentPersistence;

/// What the analytics server answered to a package that it took.
struct SkarvetServerResponse
{
    static constexpr std::string_view EventDispatcherEventName = "skarvet_server_response";

    std::string userId;
    std::vector<std::shared_ptr<ServerContent>> contents;
    std::set<std::string> originClientEvents;
};

enum class SkarvetTransmitResponseError
{
    None,
    FailedToParseResponseFromServer,
    FailedToTransmit,
    InvalidRequest,
    FailedToTransmitPendingUserId,
    FailedToCreateEventBeforeTransmitting,
};

struct SkarvetTransmitResponse
{
    SkarvetTransmitResponseError error = SkarvetTransmitResponseError::None;
    std::optional<SkarvetServerResponse> response = {};
};

/// Custom parameters that go out with every event.
class ICustomGlobalParameters
{
public:
    virtual ~ICustomGlobalParameters() = default;
    virtual std::vector<std::pair<std::string, std::string>> ToDictionary() const = 0;
};

/// The client of the maker's analytics service. It stamps each record's JSON with the global parameters and the keys,
/// queues it, and sends signed packages of at most 20 events, one every 5 seconds of the game's clock, to the
/// service's address. Until the server has taken an event, the event file in the data folder holds it, so a game that
/// is killed loses none; one that was in flight may be sent again. One instance for the process; the business layer
/// sets it up and starts it. Main thread only; the exchanges with the server run on workers.
class Skarvet
{
public:
    using TransmitResponse = SkarvetTransmitResponse;
    using TransmitResponseError = SkarvetTransmitResponseError;
    using TransmitResponseCallback = std::function<void(const TransmitResponse&)>;

    static constexpr std::string_view PendingUserIdTag = "PendingSkarvetUserId";
    static constexpr std::string_view SaveFileName = "Skarvet.data";
    static constexpr std::string_view FirstRunKey = "KVSkarvetFR";
    static constexpr int EventsPerPackage = 20;
    static constexpr double TransmissionIntervalSeconds = 5;

    struct EnvironmentProperties
    {
        std::string ApiKey;
        std::string HmacKey;
    };

    /// One queued event.
    struct Event
    {
        std::string globalParametersJson;
        std::string type;
        std::string json;
        std::string apiKey;
        std::string hmacKey;
        /// Where the record's object begins in `json`.
        std::size_t brace = 0;
        /// UTC, in 100-nanosecond ticks since the year 1.
        std::int64_t timeCreated = 0;
    };

    using EventPtr = std::shared_ptr<const Event>;

    static Skarvet& Instance();

    bool Started() const { return _started; }
    bool IsSetup() const { return _isSetup; }
    SkarvetLogger& Logger() { return _logger; }

    ICustomGlobalParameters* CustomGlobalParameters() const { return _customGlobalParameters.get(); }
    void SetCustomGlobalParameters(std::shared_ptr<ICustomGlobalParameters> provider);
    const std::string& UserId() const { return _userId; }
    void SetUserId(const std::string& userId);
    const std::string& SessionId() const { return _sessionId; }
    void SetSessionId(const std::string& sessionId) { _sessionId = sessionId; }
    bool ShouldPublishHttpRequestInfo() const { return _shouldPublishHttpRequestInfo; }
    void SetShouldPublishHttpRequestInfo(bool value) { _shouldPublishHttpRequestInfo = value; }

    void Setup(const EnvironmentProperties& environmentProperties, const std::string& userId,
               const std::string& sessionId);
    void Setup(const EnvironmentProperties& environmentProperties);
    void Setup(const std::string& apiKey, const std::string& hmacKey, const std::string& userId,
               const std::string& sessionId);
    void Setup(const std::string& apiKey, const std::string& hmacKey);

    void Start();
    void Stop();

    void TransmitWithResponse(const std::string& eventType, const std::string& json, TransmitResponseCallback callback);
    /// False when the event cannot be made.
    bool Queue(const std::string& eventType, const std::string& json);
    bool MaybeQueue(const std::string& eventType, const std::string& json, unsigned queuePercentage);
    bool ShouldQueue(unsigned queuePercentage);

    /// The events that wait, and those on their way to the server.
    std::size_t QueuedCount() const;
    std::size_t InFlightCount() const;
    const std::string& Uri() const { return _uri; }
    /// How long an exchange may take, in real time.
    void SetRequestTimeout(float seconds) { _requestTimeoutSeconds = seconds; }

    /// The body of one package, as sent at `nowTicks`: the first event's global parameters, with the user id
    /// overridden when one is given, and the events grouped by type.
    static std::string BuildBody(const std::vector<EventPtr>& package, const std::optional<std::string>& userId,
                                 std::int64_t nowTicks);
    /// The id of the next exchange that is announced: a process-wide count from the smallest 64-bit number.
    static std::string NextExchangeId();
    /// Base64 of the HMAC-SHA1 of the body under the key.
    static std::string Checksum(std::string_view body, std::string_view hmacKey);

private:
    struct Package
    {
        std::uint64_t id = 0;
        std::vector<EventPtr> events;
    };

    Skarvet();

    EventPtr CreateEvent(const std::string& eventType, const std::string& json);
    std::string SerializeGlobalParameters() const;
    void ApplyTimerRule();
    Task<> RunTimer();
    void TimerExpired();
    std::vector<EventPtr> ExtractPackageFromEvents();
    void Transmit(std::vector<EventPtr> package, TransmitResponseCallback callback);
    Task<> Send(Package package, std::string body, std::string userId, TransmitResponseCallback callback);
    void Requeue(std::uint64_t packageId);
    void Forget(std::uint64_t packageId);
    void OnAnalyticsEvent(const std::vector<std::any>& arguments);
    void Report(const TransmitResponseCallback& callback, TransmitResponse response) const;

    void LoadEvents();
    void SaveEvents();
    void ScheduleSave();
    std::string EventsFileText() const;

    SkarvetLogger _logger;
    EnvironmentProperties _environmentProperties;
    std::string _uri;
    std::string _userId = std::string(PendingUserIdTag);
    std::string _sessionId;
    std::shared_ptr<ICustomGlobalParameters> _customGlobalParameters;
    bool _isSetup = false;
    bool _started = false;
    bool _isPendingUserId = true;
    bool _firstRunOnCurrentDevice = false;
    bool _shouldPublishHttpRequestInfo = false;
    bool _isFileRead = false;
    float _requestTimeoutSeconds = 30;
    std::set<std::string, std::less<>> _vipEvents;
    std::unique_ptr<ServerContentPersistence> _serverContentPersistence;
    TaskBase _timer;

    /// Guards the queue and the packages in flight, which a worker copies into the event file.
    mutable std::mutex _mutex;
    std::deque<EventPtr> _events;
    std::list<Package> _inFlight;
    std::uint64_t _nextPackageId = 1;
    std::atomic<bool> _isSaveScheduled = false;
    std::mutex _fileMutex;
};

}
