/*
 * Plays the bidding service: journals each call and answers a bid request after a short delay,
 * with a bid only when it is initialized, online and not set to fail. The logging, testing and
 * network settings are recorded and change nothing.
 */
#include "device/ads/ads_journal.h"
#include "device/ads/amazon_aps.h"
#include "device/later.h"
#include "device/settings.h"

namespace Tumbletile::Device
{

namespace
{

constexpr std::string_view ServiceName = "amazon";
constexpr float BidSeconds = 0.1f;

class LocalAmazonAps final : public AmazonAps
{
public:
    void Initialize(const std::string& appId) override
    {
        JournalAdsCall(ServiceName, "Initialize", {appId});
        _isInitialized = true;
    }

    void EnableLogging(bool enabled) override { JournalAdsCall(ServiceName, "EnableLogging", {enabled}); }
    void EnableTesting(bool enabled) override { JournalAdsCall(ServiceName, "EnableTesting", {enabled}); }
    void SetAdNetworkInfo(const std::string& mediation) override
    {
        JournalAdsCall(ServiceName, "SetAdNetworkInfo", {mediation});
    }

    void LoadAd(const BidRequest& request, Answer onSuccess, Answer onFailure) override
    {
        JournalAdsCall(
            ServiceName, "LoadAd",
            {request.slotId, EnumName(request.kind), request.width, request.height, ToJson(request.customTargets)});
        // The outcome is decided now and not when the answer is due, so going offline during the
        // 0.1 seconds changes nothing. The slot is copied because the request may be gone by then;
        // slot "a" gets "Bid for a".
        if (_isInitialized && Settings::Online() && !Settings::IsOn("ads_bid_fails"))
            Later([onSuccess, slotId = request.slotId] { onSuccess("Bid for " + slotId); }, BidSeconds);
        else
            Later([onFailure] { onFailure("No bid"); }, BidSeconds);
    }

private:
    bool _isInitialized = false;
};

}

std::unique_ptr<AmazonAps> AmazonAps::MakeLocal()
{
    return std::make_unique<LocalAmazonAps>();
}

}
