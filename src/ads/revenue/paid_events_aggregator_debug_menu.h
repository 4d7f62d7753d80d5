#pragma once

#include "debug/menu/debug_menu_page.h"

#include <deque>
#include <memory>
#include <typeindex>

namespace Tumbletile
{

class IPaidEventsAggregator;
class FirebasePaidEventsAggregator;
class FacebookPaidEventsAggregator;
enum class ZQAdType;

/// The section of one revenue aggregator on the paid-events page. It finds its aggregator anew at each use, since the
/// remote configuration may replace it.
class AAggregatorDebugPageData
{
public:
    explicit AAggregatorDebugPageData(const IPaidEventsAggregator& aggregator);
    virtual ~AAggregatorDebugPageData() = default;

    /// The class's name without "PaidEventsAggregator": "Firebase".
    const std::string& Name() const { return _name; }
    std::type_index AggregatorType() const { return _type; }
    /// The registered aggregator of this class, or null once it is gone.
    IPaidEventsAggregator* Aggregator() const;

    virtual void AddDataToPage(DebugMenuPage& page) = 0;

protected:
    /// Runs `action` when the aggregator is still registered.
    void WithAggregator(const std::function<void(IPaidEventsAggregator&)>& action) const;

private:
    std::type_index _type;
    std::string _name;
};

/// The section of an aggregator that sends its sum at a threshold of revenue.
template <class Kind>
class ThresholdDebugPageData final : public AAggregatorDebugPageData
{
public:
    using AAggregatorDebugPageData::AAggregatorDebugPageData;

    void AddDataToPage(DebugMenuPage& page) override;
};

using FirebaseDebugPageData = ThresholdDebugPageData<FirebasePaidEventsAggregator>;
using FacebookDebugPageData = ThresholdDebugPageData<FacebookPaidEventsAggregator>;

/// The section of the aggregator of the recent interstitials, whose window folds away.
class InterstitialBasedDebugPageData final : public AAggregatorDebugPageData
{
public:
    using AAggregatorDebugPageData::AAggregatorDebugPageData;

    void AddDataToPage(DebugMenuPage& page) override;

private:
    Ref<TextControl> _dataTextControl;
};

/// A test device's page of ad revenue: the latest paid impressions, each revenue aggregator with its thresholds and
/// data, and buttons that show an interstitial or a video.
class PaidEventsAggregatorDebugMenu final : public DebugMenuPage
{
public:
    static constexpr std::size_t MaxPaidEventsLength = 25;
    static constexpr const char* Separator = "------------------------";

    struct PaidEvent
    {
        std::string adType;
        std::string network;
        std::int64_t micros = 0;
    };

    std::string PageTitle() const override { return "Paid Events Aggregator"; }

    void OnStart() override;
    /// The aggregators' sections come once the ads module has started.
    void OnEnable() override;

    /// Newest first.
    const std::deque<PaidEvent>& PaidEvents() const { return _paidEventData; }
    std::string PaidEventsText() const;

private:
    void Populate();
    void OnAdPaidEvent(ZQAdType type, std::int64_t value, const std::string& currency, const std::string& adapterName);

    std::deque<PaidEvent> _paidEventData;
    std::vector<std::unique_ptr<AAggregatorDebugPageData>> _aggregatorDebugPages;
    bool _hasStarted = false;
    bool _hasAggregators = false;
};

}
