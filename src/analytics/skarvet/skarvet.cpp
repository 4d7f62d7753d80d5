/*
 * Collects analytics events, posts them to the server in packages and keeps the undelivered ones
 * in a file. Queue puts an event in _events; the timer takes a package from the front, and
 * Transmit builds its body and records it in _inFlight while Send makes the exchange. The answer
 * then leads to Forget, which drops the package, or Requeue, which puts it back. _mutex guards
 * both lists and _fileMutex orders the writes. Setup must come before Start, which reads the file
 * once. A readable success answer is published as a SkarvetServerResponse, which
 * ServerContentPersistence listens for.
 */
#include "analytics/skarvet/skarvet.h"

#include "analytics/skarvet/server_content.h"
#include "analytics/skarvet/skarvet_datadog.h"
#include "analytics/skarvet/skarvet_settings.h"
#include "engine/net/http.h"
#include "engine/scene/waits.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/core/events/event_dispatcher.h"
#include "foundation/core/json/lenient_json.h"
#include "runtime/base64.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "runtime/hash.h"
#include "runtime/jobs.h"
#include "runtime/random.h"

#include <atomic>

namespace Tumbletile
{

namespace
{

namespace CoreJson = Tarvella::Core::Json;
using Datadog = SkarvetDatadog;

constexpr std::string_view AnalyticsEventName = "analytics_event";

std::int64_t NowTicks()
{
    return Clock::UtcNow().Ticks();
}

void SendMissingKey(std::string_view missing)
{
    SkarvetDatadogReporter::Instance().SendCounterMetric("invalid_event_key", Datadog::SampleRate::OnePercent,
                                                         {Datadog::Tag("missing_key", std::string(missing))}, 1);
}

// The result points into the given value and is good only while that value lives unchanged. Null
// stands both for a missing member and for a value that is no object.
const CoreJson::Value* MemberOf(const CoreJson::Value& value, std::string_view name)
{
    const auto* object = std::get_if<CoreJson::Map>(&value);
    if (!object)
        return nullptr;
    for (const auto& member : *object)
    {
        if (member.key == name)
            return &member.value;
    }
    return nullptr;
}

std::optional<std::string> TextMember(const CoreJson::Value& value, std::string_view name)
{
    const CoreJson::Value* member = MemberOf(value, name);
    const auto* text = member ? std::get_if<std::string>(member) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

// A whole number may be held in any of three types, depending on how it was parsed. A double is
// cut towards zero, so 12.9 gives 12.
std::optional<std::int64_t> IntegerMember(const CoreJson::Value& value, std::string_view name)
{
    const CoreJson::Value* member = MemberOf(value, name);
    if (!member)
        return std::nullopt;
    if (const auto* small = std::get_if<std::int32_t>(member))
        return *small;
    if (const auto* large = std::get_if<std::int64_t>(member))
        return *large;
    if (const auto* real = std::get_if<double>(member))
        return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

std::string SavePath()
{
    return DataFolder::PathOf(Skarvet::SaveFileName);
}

// The keys are left out of the file; LoadEvents gives such events the keys that are set when it
// runs.
CoreJson::Value ToFileElement(const Skarvet::Event& event)
{
    return CoreJson::Map{
        {"globalParametersJson", event.globalParametersJson},
        {"type", event.type},
        {"json", event.json},
        {"timeCreated", event.timeCreated},
    };
}

/// The package's user id, when its first event's parameters have one.
std::string UserIdOf(const Skarvet::Event& event)
{
    return TextMember(CoreJson::Deserialize(event.globalParametersJson), "user_id").value_or("");
}

}

Skarvet& Skarvet::Instance()
{
    // Never destroyed: workers may still report to it while the program ends.
    static Skarvet& instance = *new Skarvet;
    return instance;
}

Skarvet::Skarvet()
{
    // Zero counts as a first run, and the 1 written here ends that for later launches. LoadEvents
    // uses the flag to stay quiet about a file that cannot exist yet.
    _firstRunOnCurrentDevice = Prefs::GetInt(FirstRunKey) == 0;
    if (_firstRunOnCurrentDevice)
        Prefs::SetInt(FirstRunKey, 1);
}

void Skarvet::SetCustomGlobalParameters(std::shared_ptr<ICustomGlobalParameters> provider)
{
    _customGlobalParameters = std::move(provider);
}

void Skarvet::SetUserId(const std::string& userId)
{
    _userId = userId;
    // Must be set before ApplyTimerRule, which reads it to decide whether the timer may run.
    _isPendingUserId = userId == PendingUserIdTag;
    ApplyTimerRule();
    // There is no persistence before the first Setup, and its own loading then announces the
    // contents of the user set by that time.
    if (_serverContentPersistence)
        _serverContentPersistence->OnUserIdChanged();
}

void Skarvet::Setup(const std::string& apiKey, const std::string& hmacKey, const std::string& userId,
                    const std::string& sessionId)
{
    Setup(EnvironmentProperties{apiKey, hmacKey}, userId, sessionId);
}

void Skarvet::Setup(const std::string& apiKey, const std::string& hmacKey)
{
    Setup(EnvironmentProperties{apiKey, hmacKey});
}

void Skarvet::Setup(const EnvironmentProperties& environmentProperties, const std::string& userId,
                    const std::string& sessionId)
{
    // The user id goes first, because Setup loads the stored server contents and dispatches only
    // those of the current user.
    SetUserId(userId);
    _sessionId = sessionId;
    Setup(environmentProperties);
}

void Skarvet::Setup(const EnvironmentProperties& environmentProperties)
{
    // A repeated Setup replaces the keys and the address and stops there. Events already created
    // keep the keys they were created with.
    _environmentProperties = environmentProperties;
    _uri = SkarvetSettings::CollectionUrl(environmentProperties.ApiKey);
    if (_isSetup)
        return;

    SkarvetDatadogReporter::Instance().SendCounterMetric("tech_init", Datadog::SampleRate::TenPercent, {}, 1);
    // Queue transmits these types at once instead of leaving them for the timer.
    _vipEvents = {"init", "client_init"};
    // Cannot move into the Skarvet constructor: loading calls Skarvet::Instance(), which would
    // then re-enter the initialisation of its own static.
    _serverContentPersistence = std::make_unique<ServerContentPersistence>();
    Tarvella::Core::GlobalEventDispatcher().AddSubscriber(
        std::string(AnalyticsEventName),
        [this](const std::string&, const std::vector<std::any>& arguments) { OnAnalyticsEvent(arguments); }, this);
    _logger.Info("Registered for Ad Analytics Events");
    _logger.Info("Skarvet setup was performed with the given keys");
    _logger.Info("Server URI is (" + SkarvetSettings::MaskedUrl(_uri, environmentProperties.ApiKey) + ")");
    _isSetup = true;
}

void Skarvet::Start()
{
    if (!_isSetup)
    {
        _logger.Error("Skarvet not initialized, cannot start");
        return;
    }
    _logger.Info("Skarvet starting");
    if (_started)
    {
        _logger.Warning("Skarvet was already started, exiting");
        return;
    }
    if (_uri.empty())
    {
        _logger.Error("Skarvet not initialized, cannot start");
        return;
    }
    // The file is read once per run. After a Stop the events are still in memory, so reading it
    // again on the next Start would double them.
    if (!_isFileRead)
    {
        LoadEvents();
        // Events queued before Start were not written, since ScheduleSave does nothing until the
        // file has been read; this save covers them too.
        ScheduleSave();
    }
    _started = true;
    ApplyTimerRule();
    _logger.Info("Skarvet started");
}

// Ends the timer but not the exchanges under way; their packages are still forgotten or requeued
// when the answers come.
void Skarvet::Stop()
{
    _logger.Info("Skarvet stopping");
    if (!_started)
    {
        _logger.Warning("Skarvet was already stopped, exiting");
        return;
    }
    _started = false;
    ApplyTimerRule();
    // Written directly rather than scheduled, so the attempt to save is over when Stop returns.
    SaveEvents();
    _logger.Info("Skarvet stopped");
}

std::string Skarvet::SerializeGlobalParameters() const
{
    CoreJson::Map parameters;
    if (_customGlobalParameters)
    {
        for (auto& [name, value] : _customGlobalParameters->ToDictionary())
            parameters.push_back({name, value});
    }
    // Replaces a member that is already there or appends a new one. The user and session ids
    // therefore win over custom parameters of the same name, and no key appears twice.
    const auto set = [&](std::string_view name, CoreJson::Value value) {
        for (auto& member : parameters)
        {
            if (member.key == name)
            {
                member.value = std::move(value);
                return;
            }
        }
        parameters.push_back({std::string(name), std::move(value)});
    };
    set("user_id", _userId);
    set("session_id", _sessionId.empty() ? CoreJson::Value(nullptr) : CoreJson::Value(_sessionId));
    // ExtractPackageFromEvents compares this text as it is, so a change in the order of members
    // would split packages as surely as a changed value.
    return CoreJson::Serialize(parameters);
}

// Freezes the global parameters and keys of this moment into the event, so a later change of user
// or session does not touch it. A missing session id or HMAC key is only counted; a missing API
// key or a text without an opening brace yields null.
Skarvet::EventPtr Skarvet::CreateEvent(const std::string& eventType, const std::string& json)
{
    if (_sessionId.empty())
        SendMissingKey("session_id");
    if (_environmentProperties.HmacKey.empty())
        SendMissingKey("hmac_key");
    if (_environmentProperties.ApiKey.empty())
    {
        SendMissingKey("api_key");
        _logger.Error("Failed to create event " + eventType + ". Api key was not set");
        return nullptr;
    }
    // BuildBody inserts its own members right after this brace, so the position is kept with the
    // event.
    const std::size_t brace = json.find('{');
    if (brace == std::string::npos)
    {
        _logger.Error("Failed to create event " + eventType + ". The event does not contain a JSON object");
        return nullptr;
    }
    return std::make_shared<const Event>(Event{
        .globalParametersJson = SerializeGlobalParameters(),
        .type = eventType,
        .json = json,
        .apiKey = _environmentProperties.ApiKey,
        .hmacKey = _environmentProperties.HmacKey,
        .brace = brace,
        .timeCreated = NowTicks(),
    });
}

// True means that the event was accepted, not that it was delivered.
bool Skarvet::Queue(const std::string& eventType, const std::string& json)
{
    _logger.Info("Posting event " + eventType + " " + json + " to the queue");
    EventPtr event = CreateEvent(eventType, json);
    if (!event)
    {
        _logger.Error("Failed to create event " + eventType + " " + json + "! Queue failed");
        return false;
    }
    // With a pending user id even these types take the ordinary queue, because nothing may be sent
    // under the placeholder id.
    if (_vipEvents.contains(eventType) && !_isPendingUserId)
    {
        Transmit({std::move(event)}, {});
        return true;
    }
    {
        std::lock_guard lock(_mutex);
        _events.push_back(std::move(event));
    }
    ScheduleSave();
    _logger.Info("Event queued", true);
    return true;
}

// A share of 100 skips the draw, and a share of 0 queues nothing, since no unsigned number is
// below 0.
bool Skarvet::ShouldQueue(unsigned queuePercentage)
{
    if (queuePercentage == 100)
        return true;
    static Random random;
    return static_cast<unsigned>(random.Next(0, 100)) < queuePercentage;
}

// Returns the outcome of the draw, which stays true when Queue refuses the event.
bool Skarvet::MaybeQueue(const std::string& eventType, const std::string& json, unsigned queuePercentage)
{
    const bool shouldQueue = ShouldQueue(queuePercentage);
    if (shouldQueue)
        Queue(eventType, json);
    return shouldQueue;
}

void Skarvet::TransmitWithResponse(const std::string& eventType, const std::string& json,
                                   TransmitResponseCallback callback)
{
    _logger.Info("Preparing to transmit event " + eventType + " " + json, true);
    EventPtr event = CreateEvent(eventType, json);
    if (!event)
    {
        _logger.Error("Failed to create event " + eventType + " " + json + "! TransmitWithResponse failed");
        Report(callback, {.error = TransmitResponseError::FailedToCreateEventBeforeTransmitting});
        return;
    }
    if (_isPendingUserId)
    {
        _logger.Info("User id is pending, going to queue instead of transmit " + eventType + " " + json + ".");
        // The caller hears of a failure although the event is kept; it goes out later in a timer
        // package, without this callback.
        Report(callback, {.error = TransmitResponseError::FailedToTransmitPendingUserId});
        {
            std::lock_guard lock(_mutex);
            _events.push_back(std::move(event));
        }
        ScheduleSave();
        return;
    }
    Transmit({std::move(event)}, std::move(callback));
}

// An empty callback is allowed: Queue and the timer both pass one.
void Skarvet::Report(const TransmitResponseCallback& callback, TransmitResponse response) const
{
    if (callback)
        callback(response);
}

// Stops any running timer before it decides, so at most one runs. Each call also restarts the
// interval from zero, even when the timer goes on.
void Skarvet::ApplyTimerRule()
{
    _timer.Stop();
    _timer = {};
    if (_started && !_isPendingUserId)
        _timer = RunTimer();
}

Task<> Skarvet::RunTimer()
{
    // The game's clock, so that the driver's virtual time drives it too, and an exchange that hangs holds up nothing.
    while (true)
    {
        // The wait comes first, so the first package leaves one full interval after the timer
        // starts.
        co_await DelayRealtime(TransmissionIntervalSeconds);
        TimerExpired();
    }
}

void Skarvet::TimerExpired()
{
    _logger.Info("Timer expired, transmitting", true);
    if (_isPendingUserId)
    {
        _logger.Info("Cannot transmit yet because final userId hasn't been set.");
        return;
    }
    std::vector<EventPtr> package = ExtractPackageFromEvents();
    if (package.empty())
    {
        _logger.Info("There are no events to transmit", true);
        return;
    }
    // An exception that got out of here would end the RunTimer loop, and no later package would be
    // sent by the timer.
    try
    {
        Transmit(std::move(package), {});
    }
    catch (const std::exception& error)
    {
        _logger.Error(std::string("Error transmitting: ") + error.what());
    }
}

// Takes the longest run from the front that shares global parameters and API key, up to
// EventsPerPackage, because a body has room for one set of parameters and a request for one key.
// Events with parameters P, P, Q, P leave as three packages: two events, then one, then one.
// Stopping at the first difference keeps the order.
std::vector<Skarvet::EventPtr> Skarvet::ExtractPackageFromEvents()
{
    std::lock_guard lock(_mutex);
    std::vector<EventPtr> package;
    const std::size_t most = std::min<std::size_t>(_events.size(), EventsPerPackage);
    for (std::size_t index = 0; index < most; ++index)
    {
        const EventPtr& event = _events[index];
        if (index > 0 && (event->globalParametersJson != package.back()->globalParametersJson ||
                          event->apiKey != package.back()->apiKey))
            break;
        package.push_back(event);
    }
    _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(package.size()));
    return package;
}

std::string Skarvet::NextExchangeId()
{
    // The increment comes before the value is used, so the first id is -9223372036854775807. The
    // atomic counter gives each exchange its own id, whatever thread asks.
    static std::atomic<std::int64_t> counter = std::numeric_limits<std::int64_t>::min();
    return std::to_string(++counter);
}

// The request must carry exactly the text that was hashed, so the body may not change after this
// call.
std::string Skarvet::Checksum(std::string_view body, std::string_view hmacKey)
{
    return Base64::Encode(Hash::HmacSha1(hmacKey, body));
}

void Skarvet::Transmit(std::vector<EventPtr> package, TransmitResponseCallback callback)
{
    _logger.Info("Transmitting events", true);
    if (package.empty())
    {
        _logger.Error("Failed to transmit events, event package is empty.");
        return;
    }
    // The first event speaks for the whole package, whose events share their global parameters.
    std::string packageUserId = UserIdOf(*package.front());
    if (packageUserId.empty())
        packageUserId = _userId;
    std::optional<std::string> overridingUserId;
    // Events created under the placeholder id still carry it. If the real id is known by now, say
    // "u7", BuildBody writes "u7" over the placeholder, and the response is credited to "u7" too.
    // Otherwise the package goes back to the queue.
    if (packageUserId == PendingUserIdTag)
    {
        if (_isPendingUserId)
        {
            const std::string body = BuildBody(package, std::nullopt, NowTicks());
            {
                std::lock_guard lock(_mutex);
                // Back to the front, so that these events stay ahead of younger ones.
                _events.insert(_events.begin(), package.begin(), package.end());
            }
            ScheduleSave();
            _logger.Info("Requeueing events instead of transmitting, because userId is pending: " + body);
            return;
        }
        packageUserId = _userId;
        overridingUserId = _userId;
    }

    std::string body = BuildBody(package, overridingUserId, NowTicks());
    if (packageUserId.empty())
        SendMissingKey("user_id");
    Package inFlight{.id = 0, .events = std::move(package)};
    {
        std::lock_guard lock(_mutex);
        inFlight.id = _nextPackageId++;
        // The package is recorded before it is sent, and the file text includes it. If the program
        // ends during the exchange, a saved package is loaded again at the next start.
        _inFlight.push_back(inFlight);
    }
    ScheduleSave();
    _logger.Info("Event package is " + body);
    // This Forget belongs to the task and lets the exchange run on without an owner; it is not
    // Skarvet::Forget, which drops a package.
    Send(std::move(inFlight), std::move(body), std::move(packageUserId), std::move(callback)).Forget();
}

// The arguments are taken by value because the coroutine outlives the call that started it.
Task<> Skarvet::Send(Package package, std::string body, std::string userId, TransmitResponseCallback callback)
{
    const Event& first = *package.events.front();
    const std::string apiKey = first.apiKey.empty() ? _environmentProperties.ApiKey : first.apiKey;
    const std::string hmacKey = first.hmacKey.empty() ? _environmentProperties.HmacKey : first.hmacKey;
    // The request gets a copy of the body, since the original is still needed for the log messages
    // after the request has been moved away.
    Http::Request request{
        .url = SkarvetSettings::CollectionUrl(apiKey),
        .method = "POST",
        .headers = {{"Accept", "application/json"}, {"apikey", apiKey}, {"checksum", Checksum(body, hmacKey)}},
        .body = body,
        .contentType = "text/plain; charset=utf-8",
        .timeoutSeconds = _requestTimeoutSeconds,
    };
    _logger.Info("Added headers to the request: Accept, apikey, checksum");
    _logger.Info("Making HTTP request");

    // The id is published with both the start and the end event, so a listener can pair them.
    const std::string exchangeId = _shouldPublishHttpRequestInfo ? NextExchangeId() : std::string();
    if (_shouldPublishHttpRequestInfo)
        Tarvella::Core::GlobalEventDispatcher().Publish("NetworkRequestStart", {exchangeId});
    const Http::Response response = co_await Http::SendUnsettled(std::move(request));
    if (_shouldPublishHttpRequestInfo)
        Tarvella::Core::GlobalEventDispatcher().Publish("NetworkRequestEnd", {response, exchangeId});

    // Without an answer the events are kept, whatever the reason; only the log level and text
    // differ.
    if (response.outcome != Http::Outcome::Answered)
    {
        if (response.outcome == Http::Outcome::Unreachable)
            _logger.Info("Unable to reach Skarvet server, going to requeue events from request body: " + body);
        else
            _logger.Error("Exception caught during event transmission, going to requeue events from request body: " +
                          body + ". For more information check exception: " + response.error);
        Report(callback, {.error = TransmitResponseError::FailedToTransmit});
        Requeue(package.id);
        co_return;
    }

    SkarvetDatadogReporter::Instance().SendCounterMetric("evt_http_req_status", Datadog::SampleRate::OnePercent,
                                                         {Datadog::Tag("status_code", std::to_string(response.status))},
                                                         1);
    // Integer division sorts statuses into classes: 204 gives 2, 404 gives 4 and 503 gives 5. Of
    // the answered exchanges only class 5 is requeued; a 302 gives 3 and lands in the default,
    // which drops the package.
    switch (response.status / 100)
    {
    case 2: {
        _logger.Info("Server response received with success: " + response.body);
        // OnServerResponse looks for "client_init" among these types to decide whether the stored
        // contents are cleared.
        std::set<std::string> originClientEvents;
        for (const EventPtr& event : package.events)
            originClientEvents.insert(event->type);
        // A success status settles the delivery before the body is looked at, so an unreadable
        // answer does not cause the events to be sent twice.
        Forget(package.id);
        std::optional<CoreJson::Value> parsed;
        try
        {
            parsed = CoreJson::Deserialize(response.body);
        }
        catch (const std::exception&)
        {
        }
        // Nothing is published in this case, so the stored server contents stay as they are.
        if (!parsed || !std::holds_alternative<CoreJson::Map>(*parsed))
        {
            Report(callback, {.error = TransmitResponseError::FailedToParseResponseFromServer});
            co_return;
        }
        // Carries the user id the package was sent under, not the current one, so contents still
        // reach the right user after a switch during the exchange.
        SkarvetServerResponse serverResponse{
            .userId = userId, .contents = {}, .originClientEvents = originClientEvents};
        // A missing "content" leaves the list empty and the response is still published. For a
        // package with "client_init" that withdraws everything stored for the user.
        if (const CoreJson::Value* contents = MemberOf(*parsed, "content"))
        {
            if (const auto* list = std::get_if<CoreJson::List>(contents))
            {
                for (const CoreJson::Value& element : *list)
                {
                    if (!std::holds_alternative<CoreJson::Map>(element))
                        _logger.Error(Format("Invalid content format {0}", CoreJson::Serialize(element)));
                    else if (auto content = ServerContentFactory::FromDictionary(element))
                        serverResponse.contents.push_back(std::move(content));
                }
            }
        }
        Report(callback, {.error = TransmitResponseError::None, .response = serverResponse});
        Tarvella::Core::GlobalEventDispatcher().Publish(std::string(SkarvetServerResponse::EventDispatcherEventName),
                                                        {serverResponse});
        _logger.Info(Format("Dispatched skarvet response for {0} client events with {1} server contents",
                            originClientEvents.size(), serverResponse.contents.size()));
        break;
    }
    case 4:
        _logger.Error(Format("Http request was rejected by the server, resulting in the error status code:{0}, going "
                             "to skip response processing, and discard the events. Request body: with body {1}",
                             response.status, body));
        if (!response.body.empty())
            _logger.Error("Request rejection response from server: " + response.body + ".");
        // If a rejected package were requeued, it would return to the front and hold up the events
        // behind it at every attempt.
        Forget(package.id);
        Report(callback, {.error = TransmitResponseError::InvalidRequest});
        break;
    case 5:
        _logger.Warning("Unable to reach Skarvet server, going to requeue events from request body: " + body);
        // The events go back to the front of the queue and are tried again by a later timer
        // package.
        Requeue(package.id);
        Report(callback, {.error = TransmitResponseError::FailedToTransmit});
        break;
    default:
        _logger.Error(Format("Http request response with unexpected status code:{0}, going to skip response "
                             "processing for server contents.",
                             response.status));
        Forget(package.id);
        Report(callback, {.error = TransmitResponseError::FailedToTransmit});
        break;
    }
}

// Puts the package ahead of younger events: with 4 and 5 queued, a returning package of 1 and 2
// gives 1, 2, 4, 5. Both lists change under one lock, so no save sees the events twice or not at
// all. An unknown id changes nothing.
void Skarvet::Requeue(std::uint64_t packageId)
{
    {
        std::lock_guard lock(_mutex);
        const auto found = std::ranges::find(_inFlight, packageId, &Package::id);
        if (found == _inFlight.end())
            return;
        _events.insert(_events.begin(), found->events.begin(), found->events.end());
        _inFlight.erase(found);
    }
    // Also while stopped, so that what came back is on the disk.
    ScheduleSave();
}

void Skarvet::Forget(std::uint64_t packageId)
{
    {
        std::lock_guard lock(_mutex);
        std::erase_if(_inFlight, [packageId](const Package& package) { return package.id == packageId; });
    }
    // Rewrites the file without the package, which would otherwise be loaded and sent again at the
    // next start.
    ScheduleSave();
}

// Assembles the body by splicing text instead of parsing each event. An event {"a":1} of type
// "win" ends up as
// {"global_parameters":{"timestamp":T,...},"events":{"win":[{"timestamp":C,"event_age":A,"a":1}]}}.
std::string Skarvet::BuildBody(const std::vector<EventPtr>& package, const std::optional<std::string>& userId,
                               std::int64_t nowTicks)
{
    if (package.empty())
    {
        Instance()._logger.Warning("Package was empty, empty body was returned.");
        return "{}";
    }
    std::string globals = package.front()->globalParametersJson;
    if (userId)
    {
        // Only an override needs the parameters parsed; otherwise their stored text is used
        // unchanged.
        CoreJson::Value parsed = CoreJson::Deserialize(globals);
        if (auto* object = std::get_if<CoreJson::Map>(&parsed))
        {
            bool isFound = false;
            for (auto& member : *object)
            {
                if (member.key == "user_id")
                {
                    member.value = *userId;
                    isFound = true;
                }
            }
            if (!isFound)
                object->push_back({"user_id", *userId});
            globals = CoreJson::Serialize(parsed);
        }
    }

    // Sorting brings equal types together, so each type becomes one key with one list. The stable
    // sort keeps the queue order within a type, and the copy leaves the caller's package alone.
    std::vector<EventPtr> sorted = package;
    std::ranges::stable_sort(sorted, {}, [](const EventPtr& event) -> const std::string& { return event->type; });

    // Only an estimate for reserve; a body that outgrows it is still built correctly.
    std::size_t size = globals.size() + 128;
    for (std::size_t index = 0; index < sorted.size(); ++index)
    {
        if (index > 0 && sorted[index]->type != sorted[index - 1]->type)
            size += 128;
        size += sorted[index]->json.size() + 128;
    }
    std::string body;
    body.reserve(size);
    body += R"({"global_parameters":{"timestamp":)";
    body += std::to_string(nowTicks / 10000);
    body += ',';
    // Appends everything after the opening brace, including the closing one, which ends
    // "global_parameters". The comma before it needs a member to follow, and
    // SerializeGlobalParameters always writes two. {"user_id":"u7"} thus becomes
    // {"timestamp":T,"user_id":"u7"}.
    body.append(globals, globals.find('{') + 1);
    body += R"(,"events":{)";
    const std::string* previousType = nullptr;
    for (const EventPtr& event : sorted)
    {
        // A new type closes the list of the previous one, if any, and opens its own; the same type
        // only needs a comma.
        if (!previousType || *previousType != event->type)
        {
            if (previousType)
                body += "],";
            // The type name is the key of its group: escaped, so that no name can break the package.
            body += CoreJson::Serialize(CoreJson::Value(event->type));
            body += ":[";
        }
        else
            body += ',';
        // Points into an event that the sorted list keeps alive for the whole loop.
        previousType = &event->type;
        body += R"({"timestamp":)";
        body += std::to_string(event->timeCreated / 10000);
        body += R"(,"event_age":)";
        // Subtracts before dividing: created at 1000000 and sent at 1050000, an event gets the
        // timestamp 100 and the age 5.
        body += std::to_string((nowTicks - event->timeCreated) / 10000);
        const std::string_view rest = std::string_view(event->json).substr(event->brace + 1);
        // Looks past white space for the end of an empty object. For {} the closing brace alone is
        // added, because a comma before it would make the JSON invalid.
        const std::size_t next = rest.find_first_not_of(" \t\r\n");
        if (next != std::string_view::npos && rest[next] == '}')
            body += '}';
        else
        {
            body += ',';
            body += rest;
        }
    }
    // Closes the last list, the events object and the body. A list is open at this point because
    // an empty package returned early.
    body += "]}}";
    return body;
}

void Skarvet::OnAnalyticsEvent(const std::vector<std::any>& arguments)
{
    // any_cast matches the exact type, so the first argument must be a CoreJson::Map; a
    // CoreJson::Value that holds one is refused as well.
    const auto* payload = arguments.empty() ? nullptr : std::any_cast<CoreJson::Map>(&arguments.front());
    if (!payload)
    {
        _logger.Error("The analytics payload is null!");
        return;
    }
    const CoreJson::Value dictionary = *payload;
    const std::optional<std::string> name = TextMember(dictionary, "event_name");
    if (!name || name->empty())
    {
        _logger.Error("The event type is null or empty!");
        return;
    }
    const CoreJson::Value* contents = MemberOf(dictionary, "payload");
    const std::string json = contents ? CoreJson::Serialize(*contents) : std::string();
    // A missing payload gives empty text and a null payload gives "null"; both stop here. A
    // payload without any brace, such as a number, is refused later by CreateEvent.
    if (json.empty() || json == "null")
    {
        _logger.Error("The event contents are null or empty!");
        return;
    }
    _logger.Info("Queuing event: " + json + " of type " + *name);
    Queue(*name, json);
}

std::size_t Skarvet::QueuedCount() const
{
    std::lock_guard lock(_mutex);
    return _events.size();
}

// Counts events, not packages.
std::size_t Skarvet::InFlightCount() const
{
    std::lock_guard lock(_mutex);
    std::size_t count = 0;
    for (const Package& package : _inFlight)
        count += package.events.size();
    return count;
}

std::string Skarvet::EventsFileText() const
{
    // The pointers are copied under the lock and serialised after it, so other threads wait only
    // for the copying. This works because a created event is const.
    std::vector<EventPtr> events;
    {
        std::lock_guard lock(_mutex);
        // Packages on their way were taken from the front of the queue, so they are written before
        // what is still waiting.
        for (const Package& package : _inFlight)
            events.insert(events.end(), package.events.begin(), package.events.end());
        events.insert(events.end(), _events.begin(), _events.end());
    }
    std::string text = "[";
    for (const EventPtr& event : events)
    {
        if (text.size() > 1)
            text += ',';
        text += CoreJson::Serialize(ToFileElement(*event));
    }
    return text + "]";
}

void Skarvet::SaveEvents()
{
    _logger.Info("Serializing events to " + SavePath());
    // Taken before _mutex, which EventsFileText locks inside. No code here takes them the other
    // way round, and that order must stay, or two threads could block each other.
    std::lock_guard file(_fileMutex);
    try
    {
        const std::string text = EventsFileText();
        DataFolder::Write(SaveFileName, text);
        _logger.Info(Format("{0} events serialized", QueuedCount() + InFlightCount()));
    }
    catch (const std::exception& error)
    {
        _logger.Error(std::string("Wasn't able to serialize the events: ") + error.what());
    }
}

// The exchange lets one job stand for many requests: further calls return at once while a job is
// waiting to run.
void Skarvet::ScheduleSave()
{
    // Nothing is written before the file has been read, which would lose what it holds.
    if (!_isFileRead || _isSaveScheduled.exchange(true))
        return;
    Jobs::Enqueue([this] {
        // Cleared before the text is built, so a change that comes during the write schedules
        // another save. Cleared afterwards, it would leave such a change out of the file.
        _isSaveScheduled = false;
        std::lock_guard file(_fileMutex);
        try
        {
            DataFolder::Write(SaveFileName, EventsFileText());
        }
        catch (const std::exception& error)
        {
            _logger.Error(std::string("Wasn't able to serialize the events: ") + error.what());
        }
    });
}

void Skarvet::LoadEvents()
{
    // Set even if reading fails below, so that saving can begin and a later Start does not load
    // again.
    _isFileRead = true;
    const std::string path = SavePath();
    _logger.Info("Deserializing events from " + path);
    try
    {
        const std::optional<std::string> text = DataFolder::Read(SaveFileName);
        if (!text)
        {
            if (!_firstRunOnCurrentDevice)
                _logger.Warning("Failed to deserialize: File not found at " + path);
            return;
        }
        const CoreJson::Value parsed = CoreJson::Deserialize(*text);
        if (const auto* elements = std::get_if<CoreJson::List>(&parsed))
        {
            for (const CoreJson::Value& element : *elements)
            {
                auto globals = TextMember(element, "globalParametersJson");
                auto type = TextMember(element, "type");
                auto json = TextMember(element, "json");
                const auto timeCreated = IntegerMember(element, "timeCreated");
                // One damaged entry is skipped and the others are still loaded.
                if (!globals || !type || !json || !timeCreated)
                {
                    _logger.Error(Format("Failed to parse event, event dictionary may be corrupted: {0}",
                                         "a member is missing or of the wrong kind"));
                    continue;
                }
                auto apiKey = TextMember(element, "apiKey");
                auto hmacKey = TextMember(element, "hmacKey");
                // Stored keys count only as a pair; with either missing, both come from the
                // current environment, which Start requires to be set up.
                const bool hasKeys = apiKey && hmacKey;
                const std::size_t brace = json->find('{');
                auto event = std::make_shared<const Event>(Event{
                    .globalParametersJson = std::move(*globals),
                    .type = std::move(*type),
                    .json = std::move(*json),
                    .apiKey = hasKeys ? std::move(*apiKey) : _environmentProperties.ApiKey,
                    .hmacKey = hasKeys ? std::move(*hmacKey) : _environmentProperties.HmacKey,
                    .brace = brace == std::string::npos ? 0 : brace,
                    .timeCreated = *timeCreated,
                });
                std::lock_guard lock(_mutex);
                // Loaded events line up behind those queued before Start.
                _events.push_back(std::move(event));
            }
        }
        _logger.Info(Format("{0} events deserialized", QueuedCount()));
    }
    catch (const std::exception& error)
    {
        // Events added before the failure stay in the queue.
        _logger.Error(Format("Error deserializing events: {0}", error.what()));
    }
}

}
