/*
 * Keeps the four ad units in step with the current permissions. A recreation reads the permissions
 * once, destroys the forbidden units at once, then asks the factory kind by kind whether the unit
 * must be replaced, pausing a frame after a replacement to spread the cost. `Setup` has to come
 * first, because the factory, configuration and callbacks all live in `_setup`, and `value()`
 * throws while that is empty.
 */
#include "ads/mediation/mediation.h"

#include "engine/scene/waits.h"
#include "foundation/cache/data_cache.h"

namespace Tumbletile
{

namespace
{

// Overwrites `unit` only when the factory asks for a change. The new unit may be null, and then
// the old one is dropped without a successor.
template <class Unit>
bool Replace(std::shared_ptr<Unit>& unit, const AdsFactory& factory, const AdsFactory::Request& request,
             bool (AdsFactory::*shouldCreateNew)(const AdsFactory::Request&, std::shared_ptr<Unit>&) const)
{
    std::shared_ptr<Unit> newUnit;
    if (!(factory.*shouldCreateNew)(request, newUnit))
        return false;
    unit = std::move(newUnit);
    return true;
}

// The unit stays in its member after this, and a forbidden kind is destroyed again on the next
// pass, so `DestroyAdUnit` has to bear repeated calls.
void DestroyUnless(bool isAllowed, IAdMediationUnit* unit)
{
    if (!isAllowed && unit)
        unit->DestroyAdUnit();
}

}

bool AMediation::IsTestModeEnabled() const
{
    return DataCache::HasData(TestModePrefsKey());
}

void AMediation::SetIsTestModeEnabled(bool enabled)
{
    // Only the presence of the entry counts. The key doubles as its value, so nothing should read
    // a meaning from the content.
    if (enabled)
        DataCache::SaveString(TestModePrefsKey(), TestModePrefsKey());
    else
        DataCache::RemoveData(TestModePrefsKey());
}

void AMediation::Setup(SetupData data)
{
    // `emplace` is needed because `SetupData` holds references and cannot be assigned. It is
    // filled before `ClientData` runs, so an override may use `Config()`.
    _setup.emplace(std::move(data));
    _setup->adsFactory.AppendClientData(ClientData());
}

Task<AdsPermissions> AMediation::RecreateAdUnitsAsync()
{
    // Resolved once and returned as used, so the caller learns what was applied even if consent
    // changes during the frames in between.
    const AdsPermissions permissions = _setup.value().permissionResolver();
    DestroyForbiddenUnits(permissions);
    co_await CreateAdUnitsAsync(permissions);
    co_return permissions;
}

void AMediation::Cleanup()
{
    DestroyForbiddenUnits({false, false, false, false});
}

void AMediation::DestroyForbiddenUnits(AdsPermissions permissions)
{
    DestroyUnless(permissions.isFooterAllowed, _footerBanner.get());
    DestroyUnless(permissions.isMrecAllowed, _mediumRect.get());
    DestroyUnless(permissions.isInterstitialAllowed, _interstitial.get());
    DestroyUnless(permissions.isRewardedAllowed, _rewardedVideo.get());
}

Task<> AMediation::CreateAdUnitsAsync(AdsPermissions permissions)
{
    // These references point into the setup and are used across the waits below, so `Setup` must
    // not run again until this has finished.
    const AdsFactory& factory = _setup.value().adsFactory;
    const AdUnitIdsSet& ids = Config().unitIds;
    const AdTimes& times = Config().timers;
    // The member pointer picks the same kind from both id sets: `&AdUnitIdsSet::footer` reads
    // `unitIds.footer` and `amazon.unitIds.footer`. Banners pass no fast id, and full-screen kinds
    // pass a refresh time of 0.
    const auto request = [this](std::shared_ptr<IAdMediationUnit> existing, bool isAllowed,
                                std::string AdUnitIdsSet::* kind, float tryAgain, float refresh,
                                std::string fastUnitId) {
        return AdsFactory::Request{
            .existing = std::move(existing),
            .isAllowed = isAllowed,
            .unitId = Config().unitIds.*kind,
            .amazonId = Config().amazon.unitIds.*kind,
            .services = _setup->unitServices,
            .tryAgainTimeInSeconds = tryAgain,
            .refreshTimeInSeconds = refresh,
            .fastUnitId = std::move(fastUnitId),
            .fullScreenAdsClosedAction = _setup->onFullscreenAdsClosed,
        };
    };

    const auto footer = request(_footerBanner, permissions.isFooterAllowed, &AdUnitIdsSet::footer, times.footerTryAgain,
                                times.footerRefresh, "");
    // A kind that keeps its unit costs no frame: a pass that replaces all four waits three frames,
    // and one that changes nothing waits none.
    if (Replace(_footerBanner, factory, footer, &AdsFactory::ShouldCreateNewFooter))
        co_await NextFrame();

    const auto mrec =
        request(_mediumRect, permissions.isMrecAllowed, &AdUnitIdsSet::mrec, times.mrecTryAgain, times.mrecRefresh, "");
    if (Replace(_mediumRect, factory, mrec, &AdsFactory::ShouldCreateNewMrec))
        co_await NextFrame();

    const auto interstitial = request(_interstitial, permissions.isInterstitialAllowed, &AdUnitIdsSet::interstitial,
                                      times.interstitialTryAgain, 0, ids.fastInterstitial);
    if (Replace(_interstitial, factory, interstitial, &AdsFactory::ShouldCreateNewInterstitial))
        co_await NextFrame();

    const auto rewarded = request(_rewardedVideo, permissions.isRewardedAllowed, &AdUnitIdsSet::rewarded,
                                  times.rewardedTryAgain, 0, ids.fastRewarded);
    Replace(_rewardedVideo, factory, rewarded, &AdsFactory::ShouldCreateNewRewarded);
}

}
