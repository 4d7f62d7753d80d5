/*
 * Sends single metrics as JSON over HTTP, without retrying or telling the caller how it went. The
 * reporter passes counters and histograms to SendEvent with one fixed configuration. SendEvent
 * first draws whether this call is sampled, then checks the network and the address, builds the
 * body on the calling thread and leaves the blocking exchange to a job. Sampling and PackPayload
 * belong together: the value is scaled up by the same rate that decides how many calls are
 * dropped.
 */
#include "analytics/skarvet/skarvet_datadog.h"

#include "analytics/skarvet/skarvet.h"
#include "analytics/skarvet/skarvet_defaults.h"
#include "analytics/skarvet/skarvet_settings.h"
#include "device/settings.h"
#include "engine/net/http.h"
#include "foundation/core/events/event_dispatcher.h"
#include "foundation/core/json/lenient_json.h"
#include "runtime/jobs.h"
#include "runtime/random.h"

#include <mutex>

namespace Tumbletile
{

namespace
{

namespace CoreJson = Tarvella::Core::Json;

constexpr std::size_t MaxTagLength = 99;

// Keeps the order of the tags; no tags give an empty list.
CoreJson::Value TagsOf(const std::vector<SkarvetDatadog::Tag>& tags)
{
    CoreJson::List list;
    for (const auto& tag : tags)
        list.push_back(CoreJson::Map{{"tagVal", tag.tagVal}, {"tagName", tag.tagName}});
    return list;
}

// A histogram is named "sample" in the payload. The empty text is reached only by a value that has
// no case in the switch.
std::string TypeText(SkarvetDatadog::MetricType type)
{
    switch (type)
    {
    case SkarvetDatadog::MetricType::Counter:
        return "counter";
    case SkarvetDatadog::MetricType::Histogram:
        return "sample";
    }
    return "";
}

// Each draw changes the generator's state, so the mutex must be held around it when metrics are
// sent from several threads.
struct Sampler
{
    std::mutex mutex;
    Random random;
};

Sampler& TheSampler()
{
    static Sampler& sampler = *new Sampler;
    return sampler;
}

}

// Cuts name and value to their first 99 bytes; shorter texts stay whole, since substr stops at the
// end of the string.
SkarvetDatadog::Tag::Tag(std::string name, std::string value)
    : tagName(name.substr(0, MaxTagLength)), tagVal(value.substr(0, MaxTagLength))
{
}

SkarvetDatadog::SkarvetDatadog(Configuration config) : _config(std::move(config)) {}

// At 10, draws from 0 to 9 are sent and the rest skipped. At 100 nothing is drawn, so the lock is
// not taken.
bool SkarvetDatadog::ShouldSkipEvent(int percentage)
{
    if (percentage == 100)
        return false;
    Sampler& sampler = TheSampler();
    std::lock_guard lock(sampler.mutex);
    return sampler.random.Next(0, 100) >= percentage;
}

std::string SkarvetDatadog::PackPayload(const std::string& eventName, MetricType metricType,
                                        const std::vector<Tag>& eventTags, SampleRate sampleRate,
                                        std::int32_t value) const
{
    // Makes up for the calls that sampling drops: at a rate of 10, a value of 3 is sent as 30. The
    // division is in whole numbers, so 1 at a rate of 30 becomes 3.
    CoreJson::Map instance{{"value", static_cast<std::int32_t>(value * 100 / static_cast<std::int32_t>(sampleRate))}};
    // Event tags are left out when there are none, whereas the header's "extraTags" is written
    // even when empty.
    if (!eventTags.empty())
        instance.push_back({"tags", TagsOf(eventTags)});
    const CoreJson::Map event{
        {"name", _config.appId + "." + eventName},
        {"type", TypeText(metricType)},
        {"instances", CoreJson::List{instance}},
    };
    const CoreJson::Map header{
        {"appId", _config.appId},
        {"appVersion", _config.appVersion},
        {"environment", _config.environment},
        {"platform", _config.platform},
        {"extraTags", TagsOf(_config.extraGlobalTags)},
    };
    // The format takes lists, but each body carries one event with one instance.
    return CoreJson::Serialize(CoreJson::Map{{"global", header}, {"events", CoreJson::List{event}}});
}

void SkarvetDatadog::SendEvent(const std::string& eventName, MetricType metricType, std::vector<Tag> eventTags,
                               SampleRate sampleRate, std::int32_t value) const
{
    // Without a network it would only fail later; either way it is dropped.
    if (ShouldSkipEvent(static_cast<int>(sampleRate)) || !Device::Settings::Online())
        return;
    // A configured address wins over the one from the settings; with neither, the metric is
    // dropped.
    const std::string endpoint = _config.endpoint.empty() ? SkarvetSettings::MetricsUrl() : _config.endpoint;
    if (endpoint.empty())
        return;
    Http::Request request{
        .url = endpoint,
        .method = "POST",
        .body = PackPayload(eventName, metricType, eventTags, sampleRate, value),
        .contentType = "text/plain; charset=utf-8",
    };
    // The answer is not looked at, and a failure is dropped without a word.
    const bool isAnnounced = Skarvet::Instance().ShouldPublishHttpRequestInfo();
    // The job owns the request and does not touch this object. The flag is read once beforehand,
    // so a change of the setting during the exchange cannot leave a start notice without its end.
    Jobs::EnqueueUnsettled([request = std::move(request), isAnnounced] {
        auto& dispatcher = Tarvella::Core::GlobalEventDispatcher();
        // The same id goes into both notices, which lets a listener pair them. An id is drawn from
        // the shared count only when the exchange is announced.
        const std::string exchangeId = isAnnounced ? Skarvet::NextExchangeId() : std::string();
        if (isAnnounced)
            dispatcher.Publish("NetworkRequestStart", {exchangeId});
        // Blocks the job until the exchange is over. The response is passed on only in the end
        // notice, so listeners there can see how it went.
        const Http::Response response = Http::SendBlocking(request);
        if (isAnnounced)
            dispatcher.Publish("NetworkRequestEnd", {response, exchangeId});
    });
}

SkarvetDatadogReporter& SkarvetDatadogReporter::Instance()
{
    static SkarvetDatadogReporter& reporter = *new SkarvetDatadogReporter;
    return reporter;
}

// The configuration is put together once, when the instance is first asked for. The version goes
// out filtered as a whole, while the three tags take parts 0, 1 and 2 of the unfiltered one. The
// named fields must stay in the order in which Configuration declares them, or this does not
// compile.
SkarvetDatadogReporter::SkarvetDatadogReporter()
    : _datadog({
          .appId = "kvskarvet",
          .endpoint = {},
          .appVersion = SkarvetDefaults::FilteredVersion(SkarvetDefaults::ClientModuleVersion()),
          .environment = "production",
          .platform = SkarvetDefaults::Platform(),
          .extraGlobalTags =
              {
                  {"bundleId", SkarvetDefaults::BundleId()},
                  {"major", SkarvetDefaults::GetVersionPart(SkarvetDefaults::ClientModuleVersion(), 0)},
                  {"minor", SkarvetDefaults::GetVersionPart(SkarvetDefaults::ClientModuleVersion(), 1)},
                  {"patch", SkarvetDefaults::GetVersionPart(SkarvetDefaults::ClientModuleVersion(), 2)},
              },
      })
{
}

void SkarvetDatadogReporter::SendCounterMetric(const std::string& eventName, SkarvetDatadog::SampleRate sampleRate,
                                               std::vector<SkarvetDatadog::Tag> eventTags, std::int32_t value) const
{
    _datadog.SendEvent(eventName, SkarvetDatadog::MetricType::Counter, std::move(eventTags), sampleRate, value);
}

// Takes the same path as a counter, including sampling and scaling; only the type in the payload
// differs.
void SkarvetDatadogReporter::SendHistogramMetric(const std::string& eventName, SkarvetDatadog::SampleRate sampleRate,
                                                 std::vector<SkarvetDatadog::Tag> eventTags, std::int32_t value) const
{
    _datadog.SendEvent(eventName, SkarvetDatadog::MetricType::Histogram, std::move(eventTags), sampleRate, value);
}

}
