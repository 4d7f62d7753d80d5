#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/wrappers/ad_wrapper.h"
#include "engine/math/vector.h"

#include <memory>

namespace Tumbletile
{

class IBannerUnit;

/// A banner that remembers whether the game wants it on screen. It hides while its kind is banned, and comes back by
/// itself when the last ban has gone.
class ABannerAd : public IAdWrapper, public IAdCanBeBanned
{
public:
    /// Hides the banner, forgets the wish to show it, and stops following the bans.
    void Cleanup();

    /// True only when the banner became visible by this call.
    bool Show();
    bool ShowOnTop();
    bool ShowOnBottom();
    void ShowAdUnitIfItWantsToBeShown();
    void Hide();
    /// Hides the banner, but keeps the wish to show it.
    void SoftHide();

    bool UnitWantsToBeShown() const { return _unitWantsToBeShown; }
    bool IsAdUnitAllowedToBeShown() const { return AdVisibilityBanManager::CanBeShown(*this); }
    /// An ad has loaded.
    bool IsAvailable() const;
    /// Both are zero until an ad has loaded.
    Vector2 SizeInPixels() const;
    Vector2 SizeInDp() const;

protected:
    using IAdWrapper::IAdWrapper;

    /// Binds the unit, and follows the bans from now on.
    void Bind(std::shared_ptr<IBannerUnit> unit);
    const IAdMediationUnit* Unit() const override;

private:
    void OnBanAdded(ZQAdType adType, const AdVisibilityBan& ban);
    void OnBanRemoved(ZQAdType adType, const AdVisibilityBan& ban);

    std::shared_ptr<IBannerUnit> _bannerUnit;
    bool _unitWantsToBeShown = false;
};

}
