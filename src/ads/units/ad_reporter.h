#pragma once

#include "ads/mediation/unit_data.h"
#include "analytics/api/analytics_enums.h"

namespace Tumbletile
{

class PaidEventHandler;

/// Tells the log, analytics and the crash keys what a unit's ads do.
class AdReporter : public Tracked
{
public:
    /// A fast unit passes its parent's handler.
    AdReporter(AdvertisementType type, Mediator<ICoreEvent>& mediator,
               std::shared_ptr<PaidEventHandler> paidEventHandler);

    AdvertisementType Type() const { return _type; }
    /// "FooterUnit", "FastRewardedUnit" and so on.
    std::string UnitName() const;

    /// Reports the client's clicks, impressions and revenue until the client unsubscribes this.
    void Follow(IAdClient& client);
    void Log(std::string_view message) const;
    void Send(AdvertisementEvent event) const;
    void LogReceived(const std::string& adapter) const;
    void ReportLoaded(const std::string& adapter) const;

private:
    void OnPaid(std::int64_t micros, const std::string& currency) const;
    void OnClicked() const;
    void OnImpressionRecorded() const;

    AdvertisementType _type;
    Mediator<ICoreEvent>& _mediator;
    std::shared_ptr<PaidEventHandler> _paidEventHandler;
};

}
