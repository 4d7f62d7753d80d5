/*
 * Keeps a list of the bans in force for each kind of ad; a kind may be shown only while its list
 * is empty. All state sits in one registry shared by the static methods. Changes pass through
 * AddBan and RemoveBan, which raise an event only when the list really changed, and the other
 * changing methods are built on those two.
 */
#include "ads/bans/ad_visibility_ban_manager.h"

#include "foundation/logging/debug.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Tumbletile
{

namespace
{

struct Registry
{
    // Bans compare by shared pointer, so a removal must use one of these objects or a copy. A new
    // ban with equal text would match nothing.
    AdVisibilityBan mrec{"MRec is shown."};
    AdVisibilityBan settings{"App in settings."};
    AdVisibilityBan fullscreen{"Another fullscreen ad playing"};
    AdVisibilityBan lostFocus{"Application has lost focus."};
    AdVisibilityBanManager::BanEvent added;
    AdVisibilityBanManager::BanEvent removed;
    std::map<ZQAdType, std::vector<AdVisibilityBan>> banMap;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

std::vector<AdVisibilityBan>& BansOf(ZQAdType adType)
{
    // Looking up a kind for the first time inserts an empty list, which means that it has no bans.
    return TheRegistry().banMap[adType];
}

}

const AdVisibilityBan& AdVisibilityBanManager::MRecAdVisibilityBan()
{
    return TheRegistry().mrec;
}

const AdVisibilityBan& AdVisibilityBanManager::SettingsAdVisibilityBan()
{
    return TheRegistry().settings;
}

const AdVisibilityBan& AdVisibilityBanManager::FullscreenAdVisibilityBan()
{
    return TheRegistry().fullscreen;
}

const AdVisibilityBan& AdVisibilityBanManager::AppLostFocusBan()
{
    return TheRegistry().lostFocus;
}

AdVisibilityBanManager::BanEvent& AdVisibilityBanManager::OnVisibilityBanAdded()
{
    return TheRegistry().added;
}

AdVisibilityBanManager::BanEvent& AdVisibilityBanManager::OnVisibilityBanRemoved()
{
    return TheRegistry().removed;
}

bool AdVisibilityBanManager::AddBan(ZQAdType adType, AdVisibilityBan ban)
{
    auto& bans = BansOf(adType);
    if (std::ranges::find(bans, ban) != bans.end())
        return false;

    bans.push_back(ban);
    OnVisibilityBanAdded().Invoke(adType, ban);
    return true;
}

// The ban is taken by value because a caller may pass a reference into this very list, whose
// element is gone by the time the event needs it.
bool AdVisibilityBanManager::RemoveBan(ZQAdType adType, AdVisibilityBan ban)
{
    if (std::erase(BansOf(adType), ban) == 0)
        return false;

    OnVisibilityBanRemoved().Invoke(adType, ban);
    return true;
}

void AdVisibilityBanManager::RemoveAllBans(ZQAdType adType)
{
    // A copy is walked, since RemoveBan erases from the real list. Each ban raises its own removal
    // event.
    const auto bans = BansOf(adType);
    for (const auto& ban : bans)
        RemoveBan(adType, ban);
}

void AdVisibilityBanManager::AddBanOnBanners(const AdVisibilityBan& ban)
{
    AddBan(ZQAdType::Banner, ban);
    AddBan(ZQAdType::MediumRect, ban);
}

void AdVisibilityBanManager::RemoveBanOnBanners(const AdVisibilityBan& ban)
{
    RemoveBan(ZQAdType::Banner, ban);
    RemoveBan(ZQAdType::MediumRect, ban);
}

bool AdVisibilityBanManager::CanBeShown(ZQAdType adType)
{
    return BansOf(adType).empty();
}

std::vector<AdVisibilityBan> AdVisibilityBanManager::Bans(ZQAdType adType)
{
    return BansOf(adType);
}

void AdVisibilityBanManager::LogBanReasonsForType(ZQAdType adType)
{
    for (const auto& ban : BansOf(adType))
        Debug::Log("[ZqAds] Not showing ad because : " + ban.BanReason());
}

}
