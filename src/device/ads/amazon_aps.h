#pragma once

#include "device/service.h"
#include "runtime/enum_names.h"
#include "runtime/ordered_map.h"

#include <functional>
#include <string>

namespace Tumbletile::Device
{

enum class BidKind
{
    Banner,
    Interstitial,
    Video,
};
TUMBLETILE_ENUM_NAMES(BidKind, Banner, Interstitial, Video);

struct BidRequest
{
    BidKind kind = BidKind::Banner;
    /// In dp. An interstitial has no size.
    int width = 0;
    int height = 0;
    std::string slotId = {};
    OrderedMap<std::string, std::string> customTargets = {};
};

/// The header-bidding service, which bids for an ad before the mediation loads it.
class AmazonAps : public Service<AmazonAps>
{
public:
    /// Takes the bid, or the error, in the form in which the mediation wants it.
    using Answer = std::function<void(const std::string&)>;

    static std::unique_ptr<AmazonAps> MakeLocal();

    virtual void Initialize(const std::string& appId) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    virtual void EnableTesting(bool enabled) = 0;
    virtual void SetAdNetworkInfo(const std::string& mediation) = 0;
    /// Gives one of the two answers, on the main thread in a later frame.
    virtual void LoadAd(const BidRequest& request, Answer onSuccess, Answer onFailure) = 0;
};

}
