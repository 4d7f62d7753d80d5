#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "scenes/revive/a_revive_panel.h"

namespace Tumbletile
{

/// Offers coins and, where the rules allow it, a video. Each time-out of a level makes the next one dearer.
class RevivePanel final : public ARevivePanel
{
public:
    static constexpr const char* ShownInfoPopupDataCacheKey = "info-rewarded-revive";

    explicit RevivePanel(Parts parts) : ARevivePanel(std::move(parts)) {}

private:
    int CoinsPriceFor(const LevelRuntimeData& levelData) const override;
    void SwitchAcquisitionMethod(LoseType loseType) override;

    /// The very first video is explained before it starts.
    void ReviveUsingRewardedVideo() override;

    AdVisibilityBan _revivePanelBan{"OnRevivePanel"};
};

}
