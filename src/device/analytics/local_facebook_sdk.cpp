/*
 * Writes the social network's app events and switches to the analytics journal. Init finishes in a
 * deferred callback, and the flag set there gates the app events, including activation and
 * purchases, which both pass through LogAppEvent. The switches bypass that gate and are written at
 * once.
 */
#include "device/analytics/analytics_journal.h"
#include "device/analytics/facebook_sdk.h"
#include "device/later.h"
#include "device/settings.h"

namespace Tumbletile::Device
{
namespace
{

constexpr std::string_view ServiceName = "facebook";

class LocalFacebookSdk : public FacebookSdk
{
public:
    bool IsInitialized() const override { return _isInitialized; }

    void Init(const Options&, std::function<void()> onComplete) override
    {
        Later([this, onComplete = std::move(onComplete)] {
            // Set before the callback, so that the caller can already read the outcome through
            // IsInitialized. After a failed start, events go on being dropped.
            _isInitialized = !Settings::IsOn("facebook_start_fails");
            onComplete();
        });
    }

    void ActivateApp() override { LogAppEvent("fb_mobile_activate_app", std::nullopt, {}); }
    void SetAutoLogAppEventsEnabled(bool enabled) override { Switch("auto_log_app_events", enabled); }
    void SetAdvertiserTrackingEnabled(bool enabled) override { Switch("advertiser_tracking", enabled); }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override { Switch("advertiser_id_collection", enabled); }

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override
    {
        if (!_isInitialized)
            return;
        // The caller's list is const, so the extra entry goes into a copy.
        auto all = parameters;
        if (valueToSum)
            all.push_back({"value_to_sum", static_cast<double>(*valueToSum)});
        AnalyticsJournal::WriteEvent(ServiceName, name, all);
    }

    void LogPurchase(Decimal amount, const std::string& currency, const EventParameters& parameters) override
    {
        auto all = parameters;
        // Parameter values have no decimal type, so the amount becomes a double. A purchase of
        // 4.99 is written as `amount` 4.99 beside its `currency`, without a `value_to_sum`.
        all.push_back({"amount", amount.ToDouble()});
        all.push_back({"currency", currency});
        LogAppEvent("fb_mobile_purchase", std::nullopt, all);
    }

private:
    static void Switch(std::string_view name, bool isOn) { AnalyticsJournal::WriteProperty(ServiceName, name, isOn); }

    bool _isInitialized = false;
};

}

std::unique_ptr<FacebookSdk> FacebookSdk::MakeLocal()
{
    return std::make_unique<LocalFacebookSdk>();
}

}
