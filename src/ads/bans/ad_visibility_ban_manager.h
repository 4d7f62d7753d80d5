#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "ads/zq_ad_type.h"
#include "runtime/event.h"

#include <vector>

namespace Tumbletile
{

/// An ad that obeys the bans of its kind.
class IAdCanBeBanned
{
public:
    virtual ~IAdCanBeBanned() = default;

    virtual ZQAdType AdType() const = 0;
};

/// The bans in force for each kind of ad. It works whether or not the ads module has started. Main thread only.
class AdVisibilityBanManager
{
public:
    using BanEvent = Event<ZQAdType, const AdVisibilityBan&>;

    static const AdVisibilityBan& MRecAdVisibilityBan();
    static const AdVisibilityBan& SettingsAdVisibilityBan();
    static const AdVisibilityBan& FullscreenAdVisibilityBan();
    static const AdVisibilityBan& AppLostFocusBan();

    /// Raised after the change, for every kind.
    static BanEvent& OnVisibilityBanAdded();
    static BanEvent& OnVisibilityBanRemoved();

    /// False, with no event, when that changes nothing: one removal undoes any number of additions.
    static bool AddBan(ZQAdType adType, AdVisibilityBan ban);
    static bool RemoveBan(ZQAdType adType, AdVisibilityBan ban);
    static void RemoveAllBans(ZQAdType adType);

    /// The same for the footer and then the medium rectangle.
    static void AddBanOnBanners(const AdVisibilityBan& ban);
    static void RemoveBanOnBanners(const AdVisibilityBan& ban);

    /// In the order in which they were added.
    static std::vector<AdVisibilityBan> Bans(ZQAdType adType);

    static bool CanBeShown(ZQAdType adType);
    static bool CanBeShown(const IAdCanBeBanned& ad) { return CanBeShown(ad.AdType()); }
    static void LogBanReasonsForType(ZQAdType adType);
};

}
