#include "home_test.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "app_core/events/event_manager.h"
#include "drive/sight.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

using ResultsScreenTest = HomeTest;

int calmMoments = 0;

/// Waits first in the queue of popups for a calm moment, and shows nothing.
bool CountCalmMoment()
{
    ++calmMoments;
    return false;
}

bool BannerBannedFor(const std::string& reason)
{
    const auto bans = AdVisibilityBanManager::Bans(ZQAdType::Banner);
    return std::ranges::any_of(bans, [&](const AdVisibilityBan& ban) { return ban.BanReason() == reason; });
}

TEST_F(ResultsScreenTest, HoldTheBannerBackShowTheRectangleOnceRevealedAndLetWaitingPopupsOutOnce)
{
    LaunchAtHome(30);
    EventManager::Instance().EnqueueDistraction(DistractionAction(CountCalmMoment), -1);
    Play(1);
    calmMoments = 0;
    PlayUntil([this] { return Shows("Continue"); }, "the results");
    EXPECT_TRUE(BannerBannedFor("results"));
    PlayUntil([] { return calmMoments > 0; }, "the end of the results' opening");
    EXPECT_TRUE(Shows("MrecAd"));
    RunSeconds(2);
    EXPECT_EQ(calmMoments, 1);

    Tap("Continue");
    PlayUntil([] { return Hub().LevelIsActive(); }, "the next level");
    EXPECT_FALSE(BannerBannedFor("results"));
    EXPECT_FALSE(Shows("MrecAd"));
    EXPECT_EQ(calmMoments, 1);
    EventManager::Instance().DequeueDistraction(DistractionAction(CountCalmMoment));
}

TEST_F(ResultsScreenTest, TheLevelThatUnlocksTheStreakAnnouncesItOnItsResults)
{
    LaunchAtHome(12);
    Play(1);
    PlayUntil([this] { return Shows("WinningStreakActivationPanel"); }, "the streak's announcement");
}

}
}
