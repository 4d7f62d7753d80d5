/*
 * Follows a request for a rating from the calm moment that raises it to the stored answer. Window
 * tests play on the home scene with a simulated clock, and read the results from the journal of
 * store pages, the outbox and the saved record. RatingTest launches the game in SetUp, while the
 * fixtures built on RatingRecordTest launch inside the test, since their records or settings have
 * to exist before the game reads them. The check for complaints about ads and the device's review
 * flow are tested without the scene.
 */
#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/config/inventory_ads_extension.h"
#include "app_core/data/inventory.h"
#include "app_core/events/event_manager.h"
#include "debug/build_number.h"
#include "device/journal.h"
#include "device/settings.h"
#include "engine/host/application.h"
#include "engine/storage/data_folder.h"
#include "foundation/cache/data_cache.h"
#include "platform/rating/android_app_rating.h"
#include "platform/rating/app_rating_controller.h"
#include "platform/rating/app_rating_module.h"
#include "platform/rating/rating_text_checker.h"
#include "scenes/home_test.h"
#include "support/game_backend_test.h"
#include "support/log_recorder.h"

namespace Tumbletile
{

namespace
{

// Case is ignored, in Greek with accents too, and the word may stand at the edge of the text or
// before punctuation. "ñads" must not match: a letter outside ASCII is still part of the word, so
// word limits cannot be found by looking at ASCII letters alone.
TEST(RatingTextChecker, FindsWholeWordsForAds)
{
    for (const char* text : {"I hate the ADS", "too many adverts!", "ad", "demasiado anuncio", "ΔΙΑΦΉΜΙΣΗ"})
        EXPECT_TRUE(RatingTextChecker::CheckText(text)) << text;
    for (const char* text : {"bad", "adding", "loads", "advertisingx", "a fine game", "ñads", ""})
        EXPECT_FALSE(RatingTextChecker::CheckText(text)) << text;
}

using ReviewFlowTest = BackendTest;

TEST_F(ReviewFlowTest, EndsWithAnErrorWhileOffline)
{
    std::string outcomes;
    const auto listener = std::make_shared<ReviewFlowListener>();
    listener->OnRatingFinished.Add([&] { outcomes += "finished "; });
    listener->OnRatingError.Add([&] { outcomes += "error "; });
    // Both rounds use the same listener. One joined string checks the order, and also that a flow
    // does not report twice or report both outcomes.
    for (const bool online : {true, false})
    {
        Device::Settings::Set("online", online);
        AndroidAppRating::ShowReviewFlow(listener);
        RunFrames(5);
    }
    EXPECT_EQ(outcomes, "finished error ");
}

class RatingTest : public HomeTest
{
protected:
    void SetUp() override
    {
        Device::Settings::Set("os_version", 31);
        LaunchAtHome(12);
    }

    static AppRatingModule& Module() { return *AppRatingModule::Instance(); }

    /// Opens the window, chooses fewer than five stars and goes to the text; `promoted` tells whether the game's
    /// promotion ran.
    void StartFeedback()
    {
        AppRating::Instance()->PassGamePromotionPopup([this] { promoted = true; });
        Module().ShowFakeAppRating();
        RunSeconds(1);
        Tap("OneToFourStars");
        Tap("RatingOpinion");
    }

    bool promoted = false;

    // Raises a calm moment and then looks, so each call uses up one moment and the number of calls
    // matters to the tests. The half second gives the window time to open.
    bool CalmMomentShowsIt()
    {
        EventManager::Instance().EmitOnCanDistractUser();
        RunSeconds(0.5);
        return Shows("FiveStars");
    }
};

TEST_F(RatingTest, AsksOnlineFromTheEleventhMomentAndNeverAfterFiveStars)
{
    // Ten moments pass in silence and the eleventh falls while offline, so it shows nothing
    // either. Going offline does not start the count over: the next moment online opens the
    // window.
    for (int moment = 1; moment <= 10; ++moment)
        EXPECT_FALSE(CalmMomentShowsIt());
    Device::Settings::Set("online", false);
    EXPECT_FALSE(CalmMomentShowsIt());
    Device::Settings::Set("online", true);
    // Checked beforehand, so that the ban after the window opens can be put down to the window.
    ASSERT_TRUE(AdVisibilityBanManager::CanBeShown(ZQAdType::Banner));
    ASSERT_TRUE(CalmMomentShowsIt());
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(ZQAdType::Banner)) << "The banner stays away from the window.";
    Tap("CloseRating");
    Gone("FiveStars");
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(ZQAdType::MediumRect));

    // 6.9 days and 0.1 days make seven, which pins the wait from both sides: still refused shortly
    // before, allowed once it is over.
    Skip(TimeSpan::FromDays(6.9).TotalSeconds());
    EXPECT_FALSE(Module().TryShowFakeAppRating());
    Skip(TimeSpan::FromDays(0.1).TotalSeconds());
    ASSERT_TRUE(Module().TryShowFakeAppRating());
    RunSeconds(1);
    Tap("FiveStars");
    Gone("FiveStars");
    EXPECT_EQ(Device::Journal::Read("store_pages").size(), 1u);
    EXPECT_TRUE(AppRatingModule::LoadData().rateClicked);
    // Far beyond the seven days, so a refusal now comes from the stored click and not from the
    // wait.
    Skip(TimeSpan::FromDays(30).TotalSeconds());
    EXPECT_FALSE(Module().TryShowFakeAppRating());
}

TEST_F(RatingTest, FeedbackReachesTheDeskAndAComplaintOfAdsThePromotion)
{
    StartFeedback();
    std::string text = "Too many ads";
    Type(text);
    EXPECT_FALSE(Shows("Scrollbar"));
    // Builds the expected text beside the typed one, nine lines joined by line breaks, to show
    // that a long text arrives whole and with its breaks.
    for (int line = 0; line < 8; ++line)
    {
        PressKey(Key::Enter);
        Type("and more");
        text += "\nand more";
    }
    Tap("SubmitReview");
    RunSeconds(1);
    // The complaint about ads in the first line is what brings up the promotion.
    EXPECT_TRUE(promoted);

    const Json request = Json::Parse(DataFolder::Read("outbox/request-0001.json").value());
    EXPECT_EQ(request["body"].AsString(), text);
    EXPECT_EQ(request["tags"].At(0).AsString(), "ticket_type_app_rating");
    EXPECT_EQ(request["subject"].AsString(), "Rating Feedback Tumbletile Tumbletile Android " + Application::Version() +
                                                 " " + std::to_string(BuildNumber::GetBuildNumber()));
    EXPECT_EQ(request["custom_fields"].Size(), 20u);
    // Written feedback ends the asking just as five stars do; thirty days rule out the ordinary
    // wait as the cause.
    Skip(TimeSpan::FromDays(30).TotalSeconds());
    EXPECT_FALSE(Module().TryShowFakeAppRating());
}

TEST_F(RatingTest, APlayerWithoutAdsIsNotOfferedTheirRemovalAfterAComplaint)
{
    // Owned before the complaint is sent. The text is the same kind of complaint that runs the
    // promotion in the test above, so the item makes the difference.
    MainLib::Inventory::Instance()->AddItem(InventoryAdsExtension::NoAdsItemId, 1);
    StartFeedback();
    Type("Too many ads");
    Tap("SubmitReview");
    RunSeconds(1);
    EXPECT_FALSE(promoted);
}

TEST_F(RatingTest, TheDevicesDialogWantsStarsAndStoresEachAnswer)
{
    Module().ShowNativeRatingPopup();
    // Rating without stars brings an alert instead of an answer. The dialog is still there after
    // it, as the next tap on it shows.
    Tap("RatingRate");
    Tap("AlertPositive");
    Tap("RatingLater");
    RunFrames(5);
    EXPECT_FALSE(Module().GetData().rateClicked);
    // Putting it off sets a later day for the reminder, which has not come yet.
    EXPECT_FALSE(Module().HasReachedReminderDay());

    Module().ShowNativeRatingPopup();
    Tap("RatingStar4");
    Tap("RatingRate");
    // Four stars lead to an offer to write a review, and taking it opens the store page.
    Tap("Write a review");
    RunFrames(5);
    EXPECT_TRUE(AppRatingModule::LoadData().rateClicked);
    EXPECT_EQ(Device::Journal::Read("store_pages").size(), 1u);
}

TEST_F(RatingTest, ThreeStarsOnTheDevicesDialogAskForNoReview)
{
    Module().ShowNativeRatingPopup();
    Tap("RatingStar3");
    Tap("RatingRate");
    Until("Thank you! You can tell us what to improve from the settings.");
    EXPECT_FALSE(Shows("Write a review"));
    // Three stars count as an answer as well, though no review is asked for, and are stored in the
    // same way as four.
    EXPECT_TRUE(AppRatingModule::LoadData().rateClicked);
}

TEST_F(RatingTest, EachMomentIsStoredUntilThePlayerSaysNever)
{
    EXPECT_FALSE(CalmMomentShowsIt());
    EXPECT_EQ(AppRatingModule::LoadData().eventCount, 1) << "The count must last until a later launch.";

    Module().ShowNativeRatingPopup();
    Tap("RatingNever");
    RunFrames(5);
    EXPECT_TRUE(AppRatingModule::LoadData().dontShow);
    // Twelve moments would be enough to open the window for a player who had not refused. The
    // count also stays at 1, so refused moments are not stored.
    for (int moment = 0; moment < 12; ++moment)
        EXPECT_FALSE(CalmMomentShowsIt());
    EXPECT_EQ(AppRatingModule::LoadData().eventCount, 1);
}

/// A player whose rating record or settings were there before the launch.
class RatingRecordTest : public HomeTest
{
protected:
    // The order matters: the data has to be open before anything can be stored, and what `before`
    // writes has to be there when the game launches.
    void Launch(const std::function<void()>& before)
    {
        Device::Settings::Set("os_version", 31);
        OpenData();
        Prefs::SetInt(UserData::Data::GameDataCacheKey, 12);
        before();
        LaunchGame();
        GoHome();
    }

    static AppRatingModule& Module() { return *AppRatingModule::Instance(); }
};

TEST_F(RatingRecordTest, TheCurrentRecordOutranksTheEarlierReleasesKey)
{
    // The two stored places disagree: the current record says a review was sent, the earlier key
    // holds just a time. If the earlier key won, that answer would be lost and the window would
    // open.
    Launch([] {
        DataCache::SaveData(AppRatingController::AppRatingControllerSaveKey,
                            AppRatingControllerSaveData{.hasSubmittedAFakeReview = true});
        DataCache::SaveLong(AppRatingController::AppRatingControllerPreMigration, 1);
    });
    EXPECT_FALSE(Module().TryShowFakeAppRating()) << "A player who wrote to us is not asked again.";
}

/// A stored time of the last showing that is no time: in the record, or in the earlier release's key.
struct StoredShowing
{
    // Decides which of the two places gets the ticks.
    std::string_view key;
    std::int64_t ticks = 0;
};

class RatingTimeTest : public RatingRecordTest, public testing::WithParamInterface<StoredShowing>
{
};

TEST_P(RatingTimeTest, AShowingAtNoTimeIsReportedOnceAndCountsAsNone)
{
    // Recording starts before the launch, so that a report made while the game loads is counted
    // too.
    const LogRecorder log;
    Launch([] {
        // The current key holds a whole record, the earlier one a bare number, so the same ticks
        // have to be saved in two ways.
        if (GetParam().key == AppRatingController::AppRatingControllerSaveKey)
            DataCache::SaveData(GetParam().key,
                                AppRatingControllerSaveData{.lastTimeUserTriedToRate = GetParam().ticks});
        else
            DataCache::SaveLong(GetParam().key, GetParam().ticks);
    });
    // A damaged time must not hold the window back. Closing it then puts a real time in its place,
    // which the refusal below depends on.
    EXPECT_TRUE(Module().TryShowFakeAppRating());
    RunSeconds(1);
    Tap("CloseRating");
    Gone("FiveStars");
    EXPECT_FALSE(Module().TryShowFakeAppRating()) << "It has just been shown.";
    EXPECT_EQ(log.Count("The stored record AppRatingControllerDataV2 is damaged"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Showings, RatingTimeTest,
    testing::Values(StoredShowing{.key = AppRatingController::AppRatingControllerSaveKey, .ticks = -5},
                    StoredShowing{.key = AppRatingController::AppRatingControllerSaveKey,
                                  .ticks = std::numeric_limits<std::int64_t>::max()},
                    StoredShowing{.key = AppRatingController::AppRatingControllerPreMigration, .ticks = -5}));

/// A remote interval in days, and how long after a closed window it may come again.
struct Interval
{
    // The interval that the remote settings ask for.
    int days;
    // Days after closing at which the window is still refused; 0 leaves out that check.
    double notYet;
};

class RatingIntervalTest : public RatingRecordTest, public testing::WithParamInterface<Interval>
{
};

TEST_P(RatingIntervalTest, TheRemoteIntervalDecidesWhenAClosedWindowMayReturn)
{
    Launch([] {
        // Written before the launch, so that this interval is in the settings which the game
        // loads.
        DataFolder::Write("remote_config.json",
                          R"({"AppRatingConfig": {"AppRatingDaysInterval": )" + std::to_string(GetParam().days) + "}}");
    });
    RunSeconds(1);
    ASSERT_TRUE(Module().TryShowFakeAppRating());
    RunSeconds(1);
    Tap("CloseRating");
    Gone("FiveStars");
    // With 3 and 2.9 the window is refused after 2.9 days and allowed after the remaining 0.1.
    // With 0 and 0 there is no time at which it could be refused, so the check is passed over and
    // the window may return without any wait.
    if (GetParam().notYet > 0)
    {
        Skip(TimeSpan::FromDays(GetParam().notYet).TotalSeconds());
        EXPECT_FALSE(Module().TryShowFakeAppRating());
    }
    Skip(TimeSpan::FromDays(GetParam().days - GetParam().notYet).TotalSeconds());
    EXPECT_TRUE(Module().TryShowFakeAppRating());
}

// No days: a closed window may come again at once.
INSTANTIATE_TEST_SUITE_P(Days, RatingIntervalTest, testing::Values(Interval{3, 2.9}, Interval{0, 0}),
                         [](const auto& info) { return "Days" + std::to_string(info.param.days); });

}

}
