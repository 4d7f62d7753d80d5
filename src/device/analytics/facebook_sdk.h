#pragma once

#include "device/analytics/firebase_analytics_sdk.h"
#include "runtime/decimal.h"

#include <functional>
#include <optional>

namespace Tumbletile::Device
{

/// The social network's SDK. It ignores what is logged before it has started.
class FacebookSdk : public Service<FacebookSdk>
{
public:
    struct Options
    {
        bool logging;
        std::string locale;
    };

    static std::unique_ptr<FacebookSdk> MakeLocal();

    virtual bool IsInitialized() const = 0;

    /// Calls back on a later frame, whether or not the start succeeded.
    virtual void Init(const Options& options, std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
    virtual void LogPurchase(Decimal amount, const std::string& currency, const EventParameters& parameters) = 0;
};

}
