#pragma once

#include "device/analytics/firebase_analytics_sdk.h"
#include "runtime/decimal.h"
#include "runtime/task.h"

namespace Tumbletile
{

/// The gateway to the social network's SDK. Logging waits until the SDK is ready, and its failure is only logged.
class IFacebookManager
{
public:
    virtual ~IFacebookManager() = default;

    /// True once the SDK's start has ended, well or not.
    virtual bool IsReady() const = 0;
    virtual void Initialize() = 0;
    virtual Task<> LogAppEventAsync(std::string eventName, Device::EventParameters parameters = {},
                                    std::optional<float> valueToSum = {}) = 0;
    virtual Task<> LogPurchaseAsync(Decimal amount, std::string currency, Device::EventParameters parameters = {}) = 0;
};

/// Starts the SDK, and keeps its advertiser switches in step with the player's consent.
class FacebookManager : public IFacebookManager
{
public:
    static IFacebookManager& Instance();

    bool IsReady() const override { return _isReady; }
    void Initialize() override;
    Task<> LogAppEventAsync(std::string eventName, Device::EventParameters parameters,
                            std::optional<float> valueToSum) override;
    Task<> LogPurchaseAsync(Decimal amount, std::string currency, Device::EventParameters parameters) override;

private:
    void OnInitComplete();
    void FinishStart();
    Task<> WhenReady() const;

    bool _isReady = false;
};

}
