/*
 * Passes on what happens to one unit's ads. Follow subscribes to the client's paid, click and
 * impression events, which then go to the paid event handler or to the log and analytics. Loads do
 * not arrive that way: the unit calls ReportLoaded itself, with the adapter's name.
 */
#include "ads/units/ad_reporter.h"

#include "ads/revenue/paid_event_handler.h"
#include "ads/stats/ad_loaded_event.h"
#include "analytics/api/advertising_events.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

AdReporter::AdReporter(AdvertisementType type, Mediator<ICoreEvent>& mediator,
                       std::shared_ptr<PaidEventHandler> paidEventHandler)
    : _type(type), _mediator(mediator), _paidEventHandler(std::move(paidEventHandler))
{
}

std::string AdReporter::UnitName() const
{
    // These two types keep names that differ from their enum names, which would give "BannerUnit"
    // and "MediumRectUnit".
    if (_type == AdvertisementType::Banner)
        return "FooterUnit";
    if (_type == AdvertisementType::MediumRect)
        return "MrecUnit";
    return EnumName(_type) + "Unit";
}

void AdReporter::Follow(IAdClient& client)
{
    client.OnPaidEvent.Add(this, &AdReporter::OnPaid);
    client.OnAdClicked.Add(this, &AdReporter::OnClicked);
    client.OnAdImpressionRecorded.Add(this, &AdReporter::OnImpressionRecorded);
}

void AdReporter::Log(std::string_view message) const
{
    Debug::Log(Format("{0}: {1}", UnitName(), message));
}

void AdReporter::Send(AdvertisementEvent event) const
{
    Analytics::SendAdAnalytics(_type, event);
}

void AdReporter::LogReceived(const std::string& adapter) const
{
    Log("RECEIVED from (" + adapter + ")");
}

void AdReporter::ReportLoaded(const std::string& adapter) const
{
    // The handler gets the adapter here and the amount in OnPaid, through two overloads of the
    // same method. The mediator's listeners hear of the load afterwards.
    _paidEventHandler->TrySendEvent(adapter);
    _mediator.Raise(AdLoadedEvent(_type, adapter));
}

void AdReporter::OnPaid(std::int64_t micros, const std::string& currency) const
{
    _paidEventHandler->TrySendEvent(micros, currency);
}

void AdReporter::OnClicked() const
{
    Log("Ad Clicked.");
    Send(AdvertisementEvent::Click);
}

void AdReporter::OnImpressionRecorded() const
{
    Log("Ad Impression Recorded.");
    Send(AdvertisementEvent::Impression);
}

}
