#pragma once

#include "ads/ads.h"
#include "device/journal.h"
#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/inspect.h"
#include "scenes/home_test.h"
#include "support/game_journals.h"

namespace Tumbletile
{

/// The game on its home screen, with the ads module ready.
class AdsTest : public HomeTest
{
protected:
    static constexpr int LevelWithAllAds = 14;

    /// `adsConfig` is the remote value "AdsConfig".
    /// `otherKeys` are further members of the remote value, each after a comma.
    void LaunchWithAds(const std::string& adsConfig = "{}", int level = LevelWithAllAds,
                       const std::string& otherKeys = "")
    {
        OpenData();
        DataFolder::Write("remote_config.json", "{\"AdsConfig\": " + adsConfig + otherKeys + "}");
        LaunchAtHome(level);
        RunUntil([] { return Module().Status() == ModuleStatus::Ready; }, "the ads");
        RunSeconds(1);
    }

    static Ads& Module() { return *Ads::Instance(); }

    static Rect RectOf(const std::string& name)
    {
        const auto visible = Ui::ListVisible();
        const auto item = std::ranges::find(visible, name, &Ui::VisibleItem::name);
        return item == visible.end() ? Rect() : item->rect;
    }

    /// Nothing of a full-screen ad is left: no cover, ban, silence or stopped clock.
    void ExpectGameIsFree()
    {
        RunSeconds(0.3);
        for (const char* cover : {"InterstitialAd", "RewardedAd", "AdBlocker", "MainlibLoadingScreen"})
            EXPECT_FALSE(Shows(cover)) << cover;
        EXPECT_FALSE(
            AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, AdVisibilityBanManager::FullscreenAdVisibilityBan()));
        EXPECT_GT(Audio::MasterVolume(), 0);
        EXPECT_EQ(Time::Scale(), 1);
    }
};

}
