#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tumbletile
{

/// Sends the analytics client's own health counters, sampled, to the maker's metrics address. It never fails towards
/// its callers and keeps nothing: a metric that cannot be sent is dropped.
class SkarvetDatadog
{
public:
    enum class MetricType
    {
        Counter,
        Histogram,
    };

    /// The share of calls that are really sent, in percent.
    enum class SampleRate
    {
        OnePercent = 1,
        TwoPercent = 2,
        FourPercent = 4,
        FivePercent = 5,
        TenPercent = 10,
        TwentyPercent = 20,
        TwentyFivePercent = 25,
        FiftyPercent = 50,
        HundredPercent = 100,
    };

    /// A name and a value, each cut to 99 characters.
    struct Tag
    {
        Tag(std::string name, std::string value);

        std::string tagName;
        std::string tagVal;
    };

    struct Configuration
    {
        std::string appId;
        std::string endpoint;
        std::string appVersion;
        std::string environment;
        std::string platform;
        std::vector<Tag> extraGlobalTags;
    };

    explicit SkarvetDatadog(Configuration config);

    /// Returns at once; the metric is sampled and sent on a worker.
    void SendEvent(const std::string& eventName, MetricType metricType, std::vector<Tag> eventTags,
                   SampleRate sampleRate, std::int32_t value) const;

    /// The JSON text of one metric as it is posted.
    std::string PackPayload(const std::string& eventName, MetricType metricType, const std::vector<Tag>& eventTags,
                            SampleRate sampleRate, std::int32_t value) const;

    static bool ShouldSkipEvent(int percentage);

private:
    Configuration _config;
};

/// The process-wide sender of the client's health counters, made on first use.
class SkarvetDatadogReporter
{
public:
    static SkarvetDatadogReporter& Instance();

    void SendCounterMetric(const std::string& eventName, SkarvetDatadog::SampleRate sampleRate,
                           std::vector<SkarvetDatadog::Tag> eventTags, std::int32_t value) const;
    void SendHistogramMetric(const std::string& eventName, SkarvetDatadog::SampleRate sampleRate,
                             std::vector<SkarvetDatadog::Tag> eventTags, std::int32_t value) const;

    const SkarvetDatadog& Datadog() const { return _datadog; }

private:
    SkarvetDatadogReporter();

    SkarvetDatadog _datadog;
};

}
