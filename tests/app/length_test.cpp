#include "ads/ads_test.h"
#include "ads/helper/rewarded_video_iap_behaviour.h"
#include "ads/helper/rewarded_video_manager.h"
#include "device/notifications/notification_center.h"
#include "device/settings.h"
#include "foundation/cache/data_cache.h"
#include "metagame/config/ad_configs.h"
#include "metagame/config/game_configuration.h"
#include "platform/rating/app_rating_controller.h"
#include "platform/rating/app_rating_module.h"
#include "runtime/clock.h"
#include "scenes/store/need_more_coins_panel.h"
#include "store/catalogue/store_utility.h"
#include "store/vip/vip.h"
#include "store/vip/vip_show_rules.h"

#include <limits>
#include <set>

// A length of time with a change of the clock halfway through it: summer time beginning or ending, a flight east or
// west, or the device's clock set back three weeks. Whatever the change, the length holds back what it should for as
// long as on the same road with no change, and no longer.

namespace Tumbletile
{
namespace
{

class LengthTest;

/// What waits for a length of time to pass.
struct Subject
{
    std::string name;
    TimeSpan length;
    /// How far before and after its end it is checked.
    TimeSpan margin;
    /// The length starts as the game starts, not with an action of the player's.
    bool startsAtLaunch = false;
    /// It is the ad edition's.
    bool adEdition = false;
    /// Roads that it cannot tell from the road with no change, or that it does not take.
    std::set<std::string> notOn = {};
    std::function<void(LengthTest&)> launch = {};
    /// Starts the length.
    std::function<void(LengthTest&)> start = [](LengthTest&) {};
    /// Looks at the subject just after the change.
    std::function<void(LengthTest&)> afterChange = [](LengthTest&) {};
    /// Whether the length has passed: what it holds back is allowed.
    std::function<bool(LengthTest&)> hasPassed = {};
    /// Stores the length as today's version does, started at that local time; empty where nothing is stored or the
    /// stored form has not changed.
    std::function<void(DateTime)> storeToday = {};
};

/// A change of the clock, which comes at `changeAt`.
struct Road
{
    std::string name;
    std::string zone;
    DateTime changeAt;
    /// For summer time the change comes by itself.
    std::function<void(LengthTest&)> change = [](LengthTest&) {};
};

struct Row
{
    const Subject* subject;
    const Road* road;
};

void PrintTo(const Row& row, std::ostream* out);

const std::vector<Row>& Rows();

constexpr std::string_view LivesNotice = "Your lives are full again. Time to tumble some tiles!";

class LengthTest : public AdsTest, public testing::WithParamInterface<Row>
{
public:
    using AdsTest::Hub;
    using AdsTest::LaunchWithAds;

    void LaunchWithRatingDevice()
    {
        Device::Settings::Set("os_version", 31);
        LaunchWithAds();
    }

    /// Before the data folder is opened.
    void ChooseEdition(const Subject& subject)
    {
        if (subject.adEdition)
            Options().launch.config = GameConfig::Ad;
    }

    void LaunchWithMarket()
    {
        LaunchWithAds();
        RunUntil(StoreUtility::IsReady, "the market");
    }

    /// Leaves the full-screen store, and says whether the panel that pays coins for a video opens; closes it again.
    bool CoinVideosOffered()
    {
        // A new day's popups close first.
        GoHome();
        Tap("MoreCoins");
        RunSeconds(1);
        Tap("Close");
        RunSeconds(1);
        if (!Shows("NeedMoreCoins"))
            return false;
        Tap("Close");
        Gone("NeedMoreCoins");
        return true;
    }

    /// The time that has passed for a player whose clock was right, whatever the device's clock says.
    DateTime RealNow() const { return Clock::UtcNow() + setBack; }

    /// Lets time pass until that long after the start, and then the game run for a second and a half, in which the
    /// timers look at the clock.
    void PassTo(TimeSpan sinceStart)
    {
        const TimeSpan distance = start + sinceStart - RealNow();
        ASSERT_GE(distance, TimeSpan()) << "the steps took longer than the length allows";
        Pass(distance.TotalSeconds());
        RunSeconds(1.5);
    }

    void Run()
    {
        const Subject& subject = *GetParam().subject;
        const Road& road = *GetParam().road;
        Clock::SetTimeZone(road.zone);
        ChooseEdition(subject);
        start = road.changeAt - subject.length / 2;
        Options().now = subject.startsAtLaunch ? start : start - TimeSpan::FromMinutes(10);
        subject.launch(*this);
        if (!subject.startsAtLaunch)
        {
            PassTo({});
            subject.start(*this);
        }
        PassTo(subject.length / 2);
        road.change(*this);
        RunFrames(2);
        subject.afterChange(*this);
        PassTo(subject.length - subject.margin);
        EXPECT_FALSE(subject.hasPassed(*this)) << "before its end";
        PassTo(subject.length + subject.margin);
        EXPECT_TRUE(subject.hasPassed(*this)) << "after its end";
    }

    /// The schedule goes to the device as the game goes to the background. Once the lives are full no notice is
    /// scheduled, and the last one that the device was given counts.
    void HandNoticeToTheDevice()
    {
        SetFocus(false);
        SetFocus(true);
        RunFrames(2);
        const auto saved = Device::NotificationCenter::Get().GetSavedIntents();
        const auto notice = std::ranges::find(saved, LivesNotice, &Device::NotificationIntent::body);
        if (notice != saved.end())
            noticeFireTime = notice->fireTime;
    }

    DateTime start;
    TimeSpan setBack;
    /// When the device rings the last refilled-lives notice it was given, in milliseconds since 1970.
    std::int64_t noticeFireTime = std::numeric_limits<std::int64_t>::max();
};

TEST_P(LengthTest, HoldsBackForAsLongAsOnARightClock)
{
    Run();
}

using StoredLengthTest = LengthTest;

TEST_P(StoredLengthTest, ALengthStoredByTodaysVersionEndsAsItDid)
{
    const Subject& subject = *GetParam().subject;
    Clock::SetTimeZone("Europe/Berlin");
    start = DateTime(2026, 3, 10, 9, 0, 0, DateTimeKind::Utc);
    Options().now = start + subject.length / 2;
    ChooseEdition(subject);
    OpenData();
    subject.storeToday(start.ToLocalTime());
    subject.launch(*this);
    PassTo(subject.length - subject.margin);
    EXPECT_FALSE(subject.hasPassed(*this)) << "before its end";
    PassTo(subject.length + subject.margin);
    EXPECT_TRUE(subject.hasPassed(*this)) << "after its end";
}

const std::vector<Subject>& Subjects()
{
    static const std::vector<Subject> subjects = {
        {
            .name = "InterstitialPacing",
            .length = TimeSpan::FromSeconds(10),
            .margin = TimeSpan::FromSeconds(3),
            .launch = [](LengthTest& test) { test.LaunchWithAds(); },
            .start =
                [](LengthTest& test) {
                    ASSERT_TRUE(Ads::Instance()->Interstitial()->Show(1.0f, std::function<void()>()));
                    test.Tap("CloseAd");
                },
            .hasPassed =
                [](LengthTest&) { return Ads::Instance()->Interstitial()->Show(1.0f, std::function<void()>()); },
        },
        {
            .name = "RewardedRation",
            .length = TimeSpan::FromMinutes(120),
            .margin = TimeSpan::FromMinutes(10),
            .launch =
                [](LengthTest& test) {
                    // No site answers for the time, so the game's clock is the device's, as it is for a player who
                    // has not been online since the launch.
                    Device::Settings::Set("time_urls", Json::Parse(R"(["http://127.0.0.1:9/"])"));
                    test.LaunchWithAds();
                    dynamic_cast<ReviveRewardedVideoConfig&>(*GameConfiguration::Get().rewardedVideoConfig)
                        .amountPerPeriod = 1;
                },
            .start =
                [](LengthTest& test) {
                    RewardedVideoManager::ShowRewardedVideo({});
                    test.Tap("FinishAd");
                    test.RunSeconds(1);
                },
            .hasPassed = [](LengthTest&) { return RewardedVideoManager::IsRewardedVideoAllowedByRules(); },
            .storeToday =
                [](DateTime local) {
                    Prefs::SetString(RewardedVideoIAPBehaviour::SAVE_KEY,
                                     R"({"LastDateRewardedWasSeen": ")" + local.ToString("yyyy-MM-ddTHH:mm:ss") +
                                         R"(", "NumberOfRewardedsForReviveShown": 1})");
                },
        },
        {
            .name = "RatingInterval",
            .length = TimeSpan::FromDays(7),
            .margin = TimeSpan::FromMinutes(10),
            .launch = [](LengthTest& test) { test.LaunchWithRatingDevice(); },
            .start =
                [](LengthTest& test) {
                    AppRatingModule::Instance()->ShowFakeAppRating();
                    test.RunSeconds(1);
                    test.Tap("CloseRating");
                    test.Gone("FiveStars");
                },
            .hasPassed = [](LengthTest&) { return AppRatingModule::Instance()->TryShowFakeAppRating(); },
            .storeToday =
                [](DateTime local) {
                    DataCache::SaveData(AppRatingController::AppRatingControllerSaveKey,
                                        AppRatingControllerSaveData{.lastTimeUserTriedToRate = local.Ticks()});
                },
        },
        {
            .name = "RatingReminder",
            .length = TimeSpan::FromDays(1),
            .margin = TimeSpan::FromMinutes(10),
            // Its moment is stored as an instant and read in the zone of the day, so a flight moved it only by the
            // difference of summer times.
            .notOn = {"EastToKiritimati", "WestToLosAngeles", "EastToKolkata"},
            .launch = [](LengthTest& test) { test.LaunchWithRatingDevice(); },
            .start =
                [](LengthTest& test) {
                    AppRatingModule::Instance()->ShowNativeRatingPopup();
                    test.Tap("RatingLater");
                    test.RunFrames(5);
                },
            .hasPassed = [](LengthTest&) { return AppRatingModule::Instance()->HasReachedReminderDay(); },
        },
        {
            .name = "VipPromotion",
            .length = TimeSpan::FromDays(4),
            .margin = TimeSpan::FromMinutes(10),
            .startsAtLaunch = true,
            .launch =
                [](LengthTest& test) {
                    test.LaunchWithAds();
                    test.RunUntil(StoreUtility::IsReady, "the market");
                },
            .hasPassed = [](LengthTest&) { return Vip::Instance()->TryShowVipPromotionPopup(); },
            .storeToday =
                [](DateTime local) {
                    Prefs::SetString(VipShowRules::VipShowRulesSaveKey,
                                     R"({"LastTimeVipWasShown": )" + std::to_string(local.Ticks()) + "}");
                },
        },
        {
            // Ten videos paid in coins within two hours of the first.
            .name = "CoinVideoAllowance",
            .length = TimeSpan::FromMinutes(120),
            .margin = TimeSpan::FromMinutes(10),
            .adEdition = true,
            .launch = [](LengthTest& test) { test.LaunchWithMarket(); },
            .start =
                [](LengthTest& test) {
                    test.Tap("MoreCoins");
                    test.RunSeconds(1);
                    test.Tap("Close");
                    for (int video = 0; video < CoinVideoAllowance::AmountPerPeriod; ++video)
                    {
                        test.Tap("WatchForCoins");
                        test.Tap("FinishAd");
                        test.RunSeconds(2);
                    }
                    test.Gone("NeedMoreCoins");
                },
            .hasPassed = [](LengthTest& test) { return test.CoinVideosOffered(); },
            .storeToday =
                [](DateTime local) {
                    Prefs::SetString(NeedMoreCoinsPanel::SaveKey,
                                     R"({"LastDateRewardedWasSeen": ")" + local.ToString("yyyy-MM-ddTHH:mm:ssK") +
                                         R"(", "NumberOfRewardedForNeedMoreCoinsShown": 10})");
                },
        },
        {
            // All five lives refill in five periods of the lives' timer, and the notice that says so must come then,
            // not while one is still missing. Summer time changes halfway, so the end lies an hour clear of its gap.
            .name = "RefilledLivesNotice",
            .length = TimeSpan::FromMinutes(5 * 30),
            .margin = TimeSpan::FromMinutes(2),
            .launch =
                [](LengthTest& test) {
                    Device::Settings::Set("os_version", 31);
                    test.LaunchWithAds();
                },
            .start = [](LengthTest&) { LengthTest::Hub().DebugChangeInventoryItemAmount("lives", -5); },
            .afterChange = [](LengthTest& test) { test.HandNoticeToTheDevice(); },
            .hasPassed =
                [](LengthTest& test) {
                    test.HandNoticeToTheDevice();
                    const bool isDue = test.noticeFireTime <= Clock::UtcNow().ToUnixMilliseconds();
                    EXPECT_EQ(LengthTest::Hub().GetInventoryAmountOf("lives") == 5, isDue);
                    return isDue;
                },
        },
    };
    return subjects;
}

const std::vector<Road>& Roads()
{
    const auto fly = [](const char* zone) { return [zone](LengthTest&) { Clock::SetTimeZone(zone); }; };
    static const std::vector<Road> roads = {
        {.name = "Unchanged", .zone = "UTC", .changeAt = DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc)},
        // 02:00 becomes 03:00, and 03:00 becomes 02:00 again.
        {.name = "SummerTimeBegins",
         .zone = "Europe/Berlin",
         .changeAt = DateTime(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc)},
        {.name = "SummerTimeEnds",
         .zone = "Europe/Berlin",
         .changeAt = DateTime(2026, 10, 25, 1, 0, 0, DateTimeKind::Utc)},
        {.name = "EastToKiritimati",
         .zone = "America/Los_Angeles",
         .changeAt = DateTime(2026, 7, 10, 18, 0, 0, DateTimeKind::Utc),
         .change = fly("Pacific/Kiritimati")},
        {.name = "WestToLosAngeles",
         .zone = "Pacific/Kiritimati",
         .changeAt = DateTime(2026, 7, 10, 18, 0, 0, DateTimeKind::Utc),
         .change = fly("America/Los_Angeles")},
        {.name = "EastToKolkata",
         .zone = "Europe/Berlin",
         .changeAt = DateTime(2026, 3, 10, 9, 0, 0, DateTimeKind::Utc),
         .change = fly("Asia/Kolkata")},
        {.name = "SetBackThreeWeeks",
         .zone = "UTC",
         .changeAt = DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc),
         .change =
             [](LengthTest& test) {
                 test.setBack = TimeSpan::FromDays(21);
                 test.Skip(-test.setBack.TotalSeconds());
             }},
    };
    return roads;
}

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (const Subject& subject : Subjects())
            for (const Road& road : Roads())
                if (!subject.notOn.contains(road.name))
                    all.push_back({&subject, &road});
        return all;
    }();
    return rows;
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.subject->name << " on " << row.road->name;
}

const std::vector<Row>& StoredRows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (const Subject& subject : Subjects())
            if (subject.storeToday)
                all.push_back({&subject, &Roads().front()});
        return all;
    }();
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Subjects, StoredLengthTest, testing::ValuesIn(StoredRows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.subject->name; });

INSTANTIATE_TEST_SUITE_P(Roads, LengthTest, testing::ValuesIn(Rows()), [](const testing::TestParamInfo<Row>& info) {
    return info.param.subject->name + "_" + info.param.road->name;
});

}
}
