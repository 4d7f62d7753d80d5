/*
 * Keeps a window of recent paid impressions, mirrored in a file, and decides after each new one
 * whether to report their sum. The constructor loads the window; an evaluation drops what is too
 * old, then either sends and clears or leaves the rest to be saved. Ads of every type add to the
 * sum, but only interstitials add to the count.
 */
#include "ads/revenue/interstitial_based_paid_events_aggregator.h"

#include "ads/config/ads_constants.h"
#include "analytics/api/analytics.h"
#include "device/analytics/apps_flyer_sdk.h"
#include "engine/storage/data_folder.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/utilities/color_utilities.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

using ImpressionWindow::EventData;

InterstitialBasedPaidEventsAggregator::InterstitialBasedPaidEventsAggregator(IFacebookManager& facebookManager)
    : AFacebookAggregator(facebookManager)
{
    LoadFromBinary();
}

void InterstitialBasedPaidEventsAggregator::UpdateConfiguration(const AdRevenueRemoteConfigData& data)
{
    // Both limits are 0 until this runs. With an hour limit of 0 an evaluation drops whatever is
    // older than its own instant, so the configuration has to come before the first impression.
    _countThreshold = data.inter25TriggerCount;
    _hourThreshold = data.inter25MaxHours;
    AFacebookAggregator::UpdateConfiguration(data);
}

void InterstitialBasedPaidEventsAggregator::AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                                           const std::string&)
{
    // On the device's instant, so that no change of zone or summer time widens or narrows the window.
    const DateTime now = AppTime::Get()->CurrentDeviceInstant();
    _window.push_back({.microDollars = valueMicros, .recordedTime = now, .countsAsEvent = adType == "interstitial"});
    // A send has already emptied the window and deleted its file, so only an unsent window is
    // written.
    if (!EvaluateAndSendEvent(now, false))
        SaveToBinary();
}

bool InterstitialBasedPaidEventsAggregator::EvaluateAndSendEvent(bool force)
{
    return EvaluateAndSendEvent(AppTime::Get()->CurrentDeviceInstant(), force);
}

bool InterstitialBasedPaidEventsAggregator::EvaluateAndSendEvent(DateTime currentTime, bool force)
{
    // Only strictly older impressions go: with a limit of 24, one of exactly 24 hours stays.
    std::erase_if(_window, [&](const EventData& event) {
        return (currentTime - event.recordedTime).TotalHours() > _hourThreshold;
    });
    std::int64_t micros = 0;
    for (const EventData& event : _window)
        micros += event.microDollars;
    const auto interstitials = std::ranges::count_if(_window, &EventData::countsAsEvent);
    // With a count of 25 and a threshold of $0.50, 25 interstitials worth 480,000 micros wait, and
    // a banner of 20,000 more completes the sum.
    if (!force && (interstitials < _countThreshold || !IsEnough(micros)))
        return false;

    SendPurchase(micros, EventName);
    // SendPurchase obeys the same setting for its Firebase copy; this adds the one for AppsFlyer.
    if (ShouldSendToOtherProviders())
    {
        const std::string dollars = AdsConstants::MicroDollarsToDollars(micros).ToString();
        Analytics::SendDirectly([&] {
            Device::AppsFlyerSdk::Get().SendEvent("inter25_last24hr", {{"value", dollars}, {"currency", "USD"}});
        });
    }
    // Otherwise the same impressions would count towards the next purchase too, now or after a
    // relaunch.
    ClearData();
    return true;
}

void InterstitialBasedPaidEventsAggregator::ClearData()
{
    _window.clear();
    DataFolder::Delete(SaveDataKey);
}

std::string InterstitialBasedPaidEventsAggregator::PrintData() const
{
    std::vector<std::string> lines;
    for (const EventData& event : _window)
    {
        const auto line = Format("Micros: {0}, Time: {1:u}, IsEvent: {2}", event.microDollars, event.recordedTime,
                                 event.countsAsEvent);
        // Green marks the impressions that count towards the trigger.
        lines.push_back(event.countsAsEvent ? ColorUtilities::ToGreen(line) : line);
    }
    return lines.empty() ? "No data" : Join("\n", lines);
}

void InterstitialBasedPaidEventsAggregator::LoadFromBinary()
{
    if (!DataFolder::Exists(SaveDataKey))
        return;
    _window = OrEmptyIfDamaged(SaveDataKey,
                               [] { return ImpressionWindow::Decode(DataFolder::Read(SaveDataKey).value_or("")); });
    if (_window.empty())
        ClearData();
}

void InterstitialBasedPaidEventsAggregator::SaveToBinary() const
{
    try
    {
        DataFolder::Write(SaveDataKey, ImpressionWindow::Encode(_window));
    }
    catch (const Exception& error)
    {
        // The window is still in memory, and the impression has yet to reach the other listeners.
        Debug::LogHandledException(HandledException(error, typeid(*this), "The impressions could not be saved"));
    }
}

}
