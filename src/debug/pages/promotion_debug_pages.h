#pragma once

#include "debug/menu/debug_menu_page.h"
#include "platform/cross_promotion/cross_promo_location_definer.h"

namespace Tumbletile
{

/// Sets up the leaderboards, signs in, and submits test scores to the development leaderboard only.
class LeaderboardsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Leaderboards"; }
    void OnStart() override;

private:
    void AddExtraButtons();
    void SubmitScore(int score) const;

    std::string _devLeaderboardId;
    bool _extraButtonsAdded = false;
};

/// The rating module's stored record, and each of its rating prompts.
class AppRatingDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "App Rating"; }
    void OnStart() override;

    static std::string DataText();
};

/// The mini store of the maker's other games, and the cross-promoted games as shipped and as sorted.
class CrossPromoDebugMenu final : public DebugMenuPage, public ICrossPromoLocationDefiner
{
public:
    std::string PageTitle() const override { return "Cross Promo"; }
    std::string LocationName() const override { return "CpDebugMenu"; }
    void OnStart() override;

    static std::string DataText();

private:
    void OpenMiniStore() const;
    static void DumpSortingProviderStructure();
};

}
