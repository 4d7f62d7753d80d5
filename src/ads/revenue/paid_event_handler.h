#pragma once

#include "analytics/api/analytics_enums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tumbletile
{

class PaidEventsSender;

/// Pairs a unit's paid impression with the adapter of its load, which may come before or after it, and then reports it
/// once. Of two that wait, only the later is kept.
class PaidEventHandler
{
public:
    /// `adType` is never a fast format: a fast ad reports through its parent's handler.
    PaidEventHandler(PaidEventsSender& paidEventsSender, AdvertisementType adType, std::string adUnitId);

    void SetAdUnitId(std::string adUnitId) { _adUnitId = std::move(adUnitId); }

    void TrySendEvent(std::int64_t microDollars, const std::string& currency);
    void TrySendEvent(const std::string& adapterName);

private:
    struct Payment
    {
        std::int64_t micros;
        std::string currency;
    };

    void TrySendEvent();

    PaidEventsSender& _paidEventsSender;
    AdvertisementType _adType;
    std::string _adUnitId;
    std::optional<Payment> _cachedData;
    std::optional<std::string> _adapterName;
};

}
