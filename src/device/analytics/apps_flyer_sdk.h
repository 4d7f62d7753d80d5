#pragma once

#include "device/service.h"
#include "runtime/enum_names.h"
#include "runtime/ordered_map.h"
#include "runtime/ref.h"

#include <string>

namespace Tumbletile::Device
{

/// The ad mediations that the attribution service tells apart.
enum class MediationNetwork
{
    GoogleAdMob,
    ApplovinMax,
    Custom,
};
TUMBLETILE_ENUM_NAMES(MediationNetwork, GoogleAdMob, ApplovinMax, Custom);

/// What one paid ad impression earned.
struct AFAdRevenueData
{
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork;
    std::string currency;
    double revenue;
};

/// The install-attribution service. It sends nothing until it has been started.
class AppsFlyerSdk : public Service<AppsFlyerSdk>
{
public:
    using Values = OrderedMap<std::string, std::string>;

    /// Receives the service's answers, on the main thread.
    class Receiver
    {
    public:
        virtual ~Receiver() = default;
        virtual void OnConversionDataSuccess(const std::string& json) = 0;
        virtual void OnConversionDataFail(const std::string& error) = 0;
        virtual void OnAppOpenAttribution(const std::string& data) = 0;
        virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
        virtual void OnInviteLinkGenerated(const std::string& link) = 0;
        virtual void OnInviteLinkGeneratedFailure(const std::string& error) = 0;
        virtual void OnOpenStoreLinkGenerated(const std::string& link) = 0;
    };

    static std::unique_ptr<AppsFlyerSdk> MakeLocal();

    virtual void InitSdk(const std::string& trackerKey, const std::string& storeId, Ref<Receiver> receiver) = 0;
    virtual void StartSdk() = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void AnonymizeUser(bool anonymize) = 0;
    virtual void SendEvent(const std::string& name, const Values& values = {}) = 0;
    virtual void LogAdRevenue(const AFAdRevenueData& revenue, const Values& values) = 0;
    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const Values& values) = 0;

    /// Records the click, and hands the receiver the link to the app's store page.
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const Values& values,
                                       Ref<Receiver> receiver) = 0;
};

}
