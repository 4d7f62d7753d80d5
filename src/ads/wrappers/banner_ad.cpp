/*
 * Shows and hides a banner according to two things: the wish of the game, kept in
 * _unitWantsToBeShown, and the bans on its kind. Show and Hide change the wish, while bans only
 * call SoftHide or try Show again. Bind must come before the calls that use the unit, as they do
 * not check it for null.
 */
#include "ads/wrappers/banner_ad.h"

#include "ads/mediation/ad_units.h"

namespace Tumbletile
{

void ABannerAd::Bind(std::shared_ptr<IBannerUnit> unit)
{
    _bannerUnit = std::move(unit);
    AdVisibilityBanManager::OnVisibilityBanAdded().Add(this, &ABannerAd::OnBanAdded);
    AdVisibilityBanManager::OnVisibilityBanRemoved().Add(this, &ABannerAd::OnBanRemoved);

    // A re-initialisation takes a few frames, in which a screen may have shown the banner and another banned it.
    if (!IsAdUnitAllowedToBeShown())
        SoftHide();
}

void ABannerAd::Cleanup()
{
    // Hiding comes first and drops the wish, and listeners still hear of it if the banner was
    // visible.
    Hide();
    AdVisibilityBanManager::OnVisibilityBanAdded().RemoveAll(this);
    AdVisibilityBanManager::OnVisibilityBanRemoved().RemoveAll(this);
}

bool ABannerAd::Show()
{
    // The wish is recorded even if a ban refuses the banner now, so that OnBanRemoved can show it
    // later.
    _unitWantsToBeShown = true;
    if (!IsAdUnitAllowedToBeShown() || !_bannerUnit->SetVisibility(true))
        return false;
    RaiseAdShown();
    return true;
}

bool ABannerAd::ShowOnTop()
{
    _bannerUnit->SetPositionToTop();
    return Show();
}

bool ABannerAd::ShowOnBottom()
{
    _bannerUnit->SetPositionToBottom();
    return Show();
}

void ABannerAd::ShowAdUnitIfItWantsToBeShown()
{
    if (_unitWantsToBeShown)
        Show();
}

void ABannerAd::Hide()
{
    _unitWantsToBeShown = false;
    SoftHide();
}

void ABannerAd::SoftHide()
{
    // The event follows the unit's answer, so hiding a banner that is already hidden raises
    // nothing.
    if (_bannerUnit->SetVisibility(false))
        RaiseAdHidden();
}

bool ABannerAd::IsAvailable() const
{
    return _bannerUnit->IsLoaded();
}

Vector2 ABannerAd::SizeInPixels() const
{
    return _bannerUnit->AdSizeInPixels();
}

Vector2 ABannerAd::SizeInDp() const
{
    return _bannerUnit->AdSizeInDp();
}

const IAdMediationUnit* ABannerAd::Unit() const
{
    return _bannerUnit.get();
}

void ABannerAd::OnBanAdded(ZQAdType adType, const AdVisibilityBan&)
{
    if (adType == AdType())
        SoftHide();
}

void ABannerAd::OnBanRemoved(ZQAdType adType, const AdVisibilityBan&)
{
    // Show checks the bans again. With two bans in force, the end of the first leaves the banner
    // hidden and the end of the second brings it back.
    if (adType == AdType())
        ShowAdUnitIfItWantsToBeShown();
}

}
