/*
 * Fills a debug page with one section for each registered aggregator, buttons that show ads, and a
 * short list of paid events that the page gathers itself. A section remembers only its
 * aggregator's class and looks the object up through the ads module whenever a text or a button
 * needs it. If there are no aggregators when the page starts, enabling it later fills it again.
 */
#include "ads/revenue/paid_events_aggregator_debug_menu.h"

#include "ads/ads.h"
#include "ads/config/ads_constants.h"
#include "ads/revenue/facebook_paid_events_aggregator.h"
#include "ads/revenue/firebase_paid_events_aggregator.h"
#include "ads/revenue/interstitial_based_paid_events_aggregator.h"
#include "ads/revenue/paid_events_sender.h"
#include "app_core/events/event_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/color_utilities.h"
#include "platform/native_popups/native_popups.h"
#include "runtime/strings.h"
#include "runtime/type_name.h"

namespace Tumbletile
{
namespace
{

constexpr const char* Gone = "Aggregator no longer registered";

/// Those of this moment, in the controller's order; none before the ads module has made its sender.
std::vector<IPaidEventsAggregator*> RegisteredAggregators()
{
    const auto ads = Ads::UnsafeInstance();
    if (!ads || !ads->PaidEvents())
        return {};
    return ads->PaidEvents()->Aggregators().All();
}

// The concrete class picks the section. For a class without a case here the result is null, and
// the page shows only a separator, so a new kind of aggregator needs its own case.
std::unique_ptr<AAggregatorDebugPageData> PageDataOf(const IPaidEventsAggregator& aggregator)
{
    if (dynamic_cast<const FirebasePaidEventsAggregator*>(&aggregator))
        return std::make_unique<FirebaseDebugPageData>(aggregator);
    if (dynamic_cast<const FacebookPaidEventsAggregator*>(&aggregator))
        return std::make_unique<FacebookDebugPageData>(aggregator);
    if (dynamic_cast<const InterstitialBasedPaidEventsAggregator*>(&aggregator))
        return std::make_unique<InterstitialBasedDebugPageData>(aggregator);
    return nullptr;
}

std::string WatchedText(bool isFast, const char* kind)
{
    return std::string("You watched a ") + (isFast ? "Fast" : "Normal") + " " + kind;
}

}

// The reference is used only here and not kept, because the controller may destroy the object.
// "InterstitialBasedPaidEventsAggregator" gives the name "InterstitialBased".
AAggregatorDebugPageData::AAggregatorDebugPageData(const IPaidEventsAggregator& aggregator)
    : _type(typeid(aggregator)), _name(Strings::Replace(TypeName(typeid(aggregator)), "PaidEventsAggregator", ""))
{
}

// The exact class is enough to identify the object, since the controller never holds two of one
// class. If an aggregator was removed and later built again, this finds the new one.
IPaidEventsAggregator* AAggregatorDebugPageData::Aggregator() const
{
    for (IPaidEventsAggregator* aggregator : RegisteredAggregators())
        if (std::type_index(typeid(*aggregator)) == _type)
            return aggregator;
    return nullptr;
}

// A button pressed after the aggregator has gone does nothing.
void AAggregatorDebugPageData::WithAggregator(const std::function<void(IPaidEventsAggregator&)>& action) const
{
    if (IPaidEventsAggregator* aggregator = Aggregator())
        action(*aggregator);
}

template <class Kind>
void ThresholdDebugPageData<Kind>::AddDataToPage(DebugMenuPage& page)
{
    page.AddText(Name(), "");
    page.AddText("Threshold", [this] {
        // ThresholdMicros is not part of the common interface, hence the cast. Casting a null
        // pointer gives null, so one check covers an aggregator that is gone.
        const auto aggregator = dynamic_cast<const Kind*>(this->Aggregator());
        if (!aggregator)
            return ColorUtilities::ToYellow(Gone);
        // A threshold of half a dollar reads "500000 ($0.50)".
        const Decimal micros = aggregator->ThresholdMicros();
        return Format("{0} (${1})", micros.ToString("#"),
                      (micros / AdsConstants::DollarsToMicroDollars).ToString("0.00"));
    });
    page.AddLongText("Data", [this] {
        const IPaidEventsAggregator* aggregator = this->Aggregator();
        return aggregator ? aggregator->PrintData() : ColorUtilities::ToYellow(Gone);
    });
    page.AddDualButtons(
        "Clear Data", [this] { this->WithAggregator([](IPaidEventsAggregator& it) { it.ClearData(); }); },
        "Force Send Event",
        [this] { this->WithAggregator([](IPaidEventsAggregator& it) { it.EvaluateAndSendEvent(true); }); });
}

// AddDataToPage is defined only here, so another kind that is used from elsewhere needs its own
// line to link.
template class ThresholdDebugPageData<FirebasePaidEventsAggregator>;
template class ThresholdDebugPageData<FacebookPaidEventsAggregator>;

void InterstitialBasedDebugPageData::AddDataToPage(DebugMenuPage& page)
{
    // The callbacks below take copies of this lambda, because the local is gone once this method
    // returns. Each call looks the aggregator up afresh.
    const auto windowed = [this] { return dynamic_cast<InterstitialBasedPaidEventsAggregator*>(Aggregator()); };
    page.AddText(Name(), "");
    page.AddText("Thresholds", [windowed] {
        const auto aggregator = windowed();
        return aggregator ? Format("Count: {0} / Hours: {1}", aggregator->CountThreshold(), aggregator->HourThreshold())
                          : ColorUtilities::ToYellow(Gone);
    });
    // Clearing deletes the saved file as well. Forcing reports a real purchase and then empties
    // the window.
    page.AddDualButtons(
        "Clear Data", [this] { WithAggregator([](IPaidEventsAggregator& it) { it.ClearData(); }); }, "Force Send Event",
        [windowed] {
            // Sends the window's sum even when the thresholds are not met.
            if (const auto aggregator = windowed())
                aggregator->EvaluateAndSendEvent(true);
        });
    // The button comes before the text that it folds, so the control is not set yet. The callback
    // captures `this` and reads the member when pressed, by which time it has been assigned below.
    page.AddButton("Toggle Cached Data", [this] {
        const Ref<SceneObject> data = _dataTextControl->Owner();
        data->SetActive(!data->ActiveSelf());
    });
    _dataTextControl = page.AddLongText("Data", [this] {
        const IPaidEventsAggregator* aggregator = Aggregator();
        return aggregator ? aggregator->PrintData() : ColorUtilities::ToYellow(Gone);
    });
    // The text has one line for each impression in the window, so it starts folded.
    _dataTextControl->Owner()->SetActive(false);
}

void PaidEventsAggregatorDebugMenu::OnStart()
{
    // The subscription does not depend on the aggregators, so events are gathered even while the
    // ads module has yet to start. Those from before this point are not listed.
    EventManager::Instance().OnAdPaidEvent.Add(this, &PaidEventsAggregatorDebugMenu::OnAdPaidEvent);
    _hasStarted = true;
    Populate();
}

void PaidEventsAggregatorDebugMenu::OnEnable()
{
    // The first flag keeps an enable that comes before OnStart from filling the page early. The
    // second stops a refill once the sections are there: a page opened too soon shows the message,
    // and is rebuilt when enabled after the aggregators appear.
    if (_hasStarted && !_hasAggregators && !RegisteredAggregators().empty())
        Populate();
}

void PaidEventsAggregatorDebugMenu::Populate()
{
    // Without this a second filling would add its buttons below the first message and buttons.
    ClearPage();
    const auto aggregators = RegisteredAggregators();
    _hasAggregators = !aggregators.empty();
    if (!_hasAggregators)
        AddText(ColorUtilities::ToYellow("No aggregators: the ads module has not started"), "");
    for (const IPaidEventsAggregator* aggregator : aggregators)
    {
        if (auto pageData = PageDataOf(*aggregator))
        {
            // The section's callbacks hold its address, so it has to live as long as the page's
            // controls. Moving the unique_ptr into the list leaves the object itself where it is.
            pageData->AddDataToPage(*this);
            _aggregatorDebugPages.push_back(std::move(pageData));
        }
        AddText(Separator, Separator);
    }

    AddButton("Show Interstitial", [] {
        // Looked up at each press, as the ads module may start after the page was filled; until
        // then the button does nothing.
        const auto ads = Ads::UnsafeInstance();
        if (ads && ads->Interstitial())
            ads->Interstitial()->Show(1.0f, InterstitialAd::CallbackActions{.onAdClosed = [](bool isFast) {
                                          NativePopups::Notify(WatchedText(isFast, "Interstitial"));
                                      }});
    });
    AddButton("Show Rewarded", [] {
        const auto ads = Ads::UnsafeInstance();
        if (ads && ads->Rewarded())
            ads->Rewarded()->Show(RewardedAd::CallbackActions{
                .onAdClosed = [](bool isFast) { NativePopups::Notify(WatchedText(isFast, "Rewarded")); }});
    });
    AddLongText(Format("Latest {0} Paid Events", MaxPaidEventsLength), [this] { return PaidEventsText(); });
    // Only the page's own list is emptied; the aggregators keep their sums.
    AddButton("Clear List", [this] { _paidEventData.clear(); });
}

void PaidEventsAggregatorDebugMenu::OnAdPaidEvent(ZQAdType type, std::int64_t value, const std::string&,
                                                  const std::string& adapterName)
{
    // New events go in at the front, so the back is the oldest. Dropping it first keeps the list
    // at 25 or fewer.
    if (_paidEventData.size() >= MaxPaidEventsLength)
        _paidEventData.pop_back();
    // Only the part after the last dot is shown: "a.b.SomeAdapter" becomes "SomeAdapter". A name
    // without a dot stays whole, and one that ends in a dot gives an empty text, since substr
    // accepts a start equal to the length.
    const std::size_t dot = adapterName.rfind('.');
    _paidEventData.push_front({
        .adType = EnumName(type),
        .network = dot == std::string::npos ? adapterName : adapterName.substr(dot + 1),
        .micros = value,
    });
}

std::string PaidEventsAggregatorDebugMenu::PaidEventsText() const
{
    if (_paidEventData.empty())
        return "No events have been registered";
    std::vector<std::string> lines;
    for (const PaidEvent& event : _paidEventData)
        lines.push_back(Format("{0}\t{1}\t{2}", event.adType, event.network, event.micros));
    return Join("\n", lines);
}

}
