/*
 * Flies coins, rewards, chest offers and a collectable button over a level's canvas, and checks a
 * few layout and offer helpers beside them. The fixture opens a level and adds its own page
 * canvas, on which the tests build their widgets. Time moves only through RunFrames, RunSeconds
 * and RunUntil, so a test can stop in mid-flight to count the views in the air. Coin and reward
 * flights return a task; once it is done and a further RunFrames has passed, the same count must
 * be zero.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "level_hud/flights/coins_animation_controller.h"
#include "level_hud/flights/coins_target_animation.h"
#include "level_hud/flights/moving_coin_view.h"
#include "level_hud/flights/reward_animation_component.h"
#include "level_hud/flights/rewards_animation_controller.h"
#include "level_hud/flights/rewards_target_animation.h"
#include "level_hud/level_fixture.h"
#include "level_hud/popups/chest_animation_view.h"
#include "level_hud/popups/collected_collectable_button.h"
#include "level_hud/popups/jump_animation.h"
#include "level_hud/popups/loading_notification_system.h"
#include "level_hud/popups/reward_offers_helper.h"
#include "level_hud/popups/text_auto_size.h"
#include "level_hud/popups/transform_helper.h"
#include "metagame/goods/game_inventory_item.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <set>

namespace Tumbletile
{

class FlightsTest : public LevelHudTest
{
protected:
    FlightsTest()
    {
        OpenLevel(12);
        Kit::Background(canvas, "backgrounds/home");
    }

    // Hidden objects count too, so a result of zero means that no view is left under the parent,
    // not even an inactive one.
    template <class T>
    std::size_t Count(Ui::Node parent) const
    {
        return parent->GetAllInChildren<T>(Inactive::Include).size();
    }

    // Created after the base fixture has set up the UI toolkit and before the constructor's body
    // opens the level, as members are initialized between the two.
    Ui::Node canvas = Kit::Canvas("Screen", Kit::Layer::Pages);
};

TEST_F(FlightsTest, CoinsAnnounceTheFirstArrivalOnceAndLeaveNothingBehind)
{
    const auto counter = Kit::Icon(canvas, "icons/coin").At(Ui::Anchor::TopLeft, {40, -40});
    const auto controller = Instantiate(BuildCoinsAnimationController, canvas);
    controller->AddAnimationOrigin(RewardsScreenOrigin::Home, BuildCoinsTargetAnimation(counter));
    RunFrames();
    // No origin was added for Results, so the task has to be done on return, with no frame run; a
    // task left pending would hang whoever waits for it.
    EXPECT_TRUE(controller->AnimateCoinsEarned(RewardsScreenOrigin::Results, {}, 5, {}, {}, false).IsDone());

    DezAudioManager::Get()->ToggleAudio(true);
    // The listener is not removed here, so it shares ownership of the list and can still write to
    // it after the test body has returned.
    const auto landings = std::make_shared<std::vector<std::string>>();
    Audio::OnClipStarted().Add([landings](const AudioClip& clip, float) {
        if (clip.Name().starts_with("coin_lands"))
            landings->push_back(clip.Name());
    });
    // The first, the middle and the last coin are heard landing.
    const std::vector<std::string> heardOfTen = {"coin_lands_on_top_bar_1", "coin_lands_on_top_bar_2",
                                                 "coin_lands_on_top_bar_3"};
    // An amount of 1 flies one coin, while 25 flies ten; the label still shows the full "+25".
    for (const auto& [amount, coins] : {std::pair(1, 1u), std::pair(25, 10u)})
    {
        landings->clear();
        std::string calls;
        const auto flight = controller->AnimateCoinsEarned(
            RewardsScreenOrigin::Home, {270, 400, 0}, amount, [&] { calls += "first "; }, [&] { calls += "done"; },
            false);
        RunSeconds(0.65);
        EXPECT_EQ(Count<MovingCoinView>(canvas), coins);
        EXPECT_TRUE(Shows(Format("+{0}", amount)));
        RunUntil([&] { return flight.IsDone(); });
        RunFrames();
        // Ten coins land, yet "first " may be added once only, and before "done".
        EXPECT_EQ(calls, "first done");
        EXPECT_EQ(Count<MovingCoinView>(canvas), 0u);
        EXPECT_EQ(*landings, coins == 1 ? std::vector<std::string>{heardOfTen.front()} : heardOfTen);
    }
}

TEST_F(FlightsTest, TheTrialFlightsGoToTheScreenThatIsShowing)
{
    const auto rewards = Instantiate(BuildRewardsAnimationController, canvas);
    rewards->AddAnimationTarget(canvas.Child("Play").Object(), Instantiate(BuildRewardsTargetAnimation, canvas));
    const auto coins = Instantiate(BuildCoinsAnimationController, canvas);
    coins->AddAnimationOrigin(RewardsScreenOrigin::Home, BuildCoinsTargetAnimation(Kit::Icon(canvas, "icons/coin")));
    rewards->TestRewardsOnHome();
    coins->Test();
    // Counted with no frame run since the calls, so the views must be there as soon as the calls
    // return.
    EXPECT_EQ(Count<RewardAnimationComponent>(canvas), 3u);
    EXPECT_EQ(Count<MovingCoinView>(canvas), 10u);
}

TEST_F(FlightsTest, RewardsFillTheirRowsAndTheRowsReturnAfterAReversedFlight)
{
    const Ref<SceneObject> button = Kit::Button(canvas, "Play", Tone::Go, "Play").At(Ui::Anchor::Bottom, {0, 400});
    const auto rows = Instantiate(BuildRewardsTargetAnimation, canvas);
    const auto controller = Instantiate(BuildRewardsAnimationController, canvas);
    controller->AddAnimationTarget(button, rows);
    RunFrames();
    // Each pass below is compared with this place, so it is read after a frame has run and before
    // the first flight.
    const Vector3 home = rows->StartPositionBelow()->Owner()->Position();

    // Of four rewards all sit in the lower row, of five only three do. The empty list must still
    // finish its task, or the wait below would not end. Only the middle pass is reversed, so the
    // last one also starts from rows that have come back.
    for (const auto& [count, below, reverse] :
         {std::tuple(0, 0u, false), std::tuple(4, 4u, true), std::tuple(5, 3u, false)})
    {
        const RewardList rewards(count, BaseReward::Counted("powerup1", 2));
        const auto flight = controller->TravelRewardsToDestination(button, rewards, reverse, reverse);
        RunSeconds(0.45);
        EXPECT_EQ(Count<RewardAnimationComponent>(rows->StartPositionBelow()), below);
        RunUntil([&] { return flight.IsDone(); });
        RunFrames();
        EXPECT_EQ(Count<RewardAnimationComponent>(canvas), 0u);
        EXPECT_EQ(rows->StartPositionBelow()->Owner()->Position(), home);
    }
}

TEST_F(FlightsTest, TheChestAnnouncesOnlyWhatItOffers)
{
    std::string calls;
    // Listens to all three items though only hints are offered: "powerup1" must come once for the
    // two hints, and the other keys not at all.
    for (const char* key : {"powerup1", "powerup2", "powerup3"})
        Listen(canvas.Object(), GameInventoryItem::WithKey(key)->OnItemAmountChanged, [&calls, key] { calls += key; });
    Instantiate(BuildChestAnimationView, canvas)->OpenChest({.hintOfferCount = 2, .chestIndex = 2}, [&] {
        calls += " done";
    });
    RunSeconds(1.1);
    EXPECT_EQ(calls, "");
    RunSeconds(1);
    EXPECT_EQ(calls, "powerup1 done");

    // Each of the three shapes comes up: two of one, one each of two, and one of each.
    std::set<std::string> shapes;
    // One call gives one shape, so the shapes of sixty calls are gathered in a set, which must end
    // with all three and no other.
    for (int i = 0; i < 60; ++i)
    {
        const auto offer = RewardOffersHelper::GetOffers(RewardOfferInfo::OfferType::Streak);
        const int total = offer.undoOfferCount + offer.hintOfferCount + offer.shuffleOfferCount;
        // The product is 1 only for one of each, the single shape allowed a total of 3. One undo
        // and one hint give a product of 0 but a total of 2, noted as "2 of 1".
        EXPECT_TRUE(total == 2 || offer.undoOfferCount * offer.hintOfferCount * offer.shuffleOfferCount == 1);
        const int largest = std::max({offer.undoOfferCount, offer.hintOfferCount, offer.shuffleOfferCount});
        shapes.insert(Format("{0} of {1}", total, largest));
    }
    EXPECT_EQ(shapes, (std::set<std::string>{"2 of 2", "2 of 1", "3 of 1"}));
}

TEST_F(FlightsTest, ASecondNoticeIsDroppedWhileOneShows)
{
    const auto notice = LoadingNotificationSystem::Instance();
    notice->TestLoadingLevel();
    notice->TestAnimation();
    Until("Loading saved level");
    Gone("Loading saved level");
    // The same request is made again only after the first notice has gone, as it would otherwise
    // be dropped like the one before.
    RunFrames(5);
    notice->TestAnimation();
    Until("Test");
}

TEST_F(FlightsTest, ACollectableButtonJumpsToItsPlaceAndIsPressedOnce)
{
    int presses = 0;
    const auto button = Instantiate(BuildCollectedCollectableButton, canvas);
    const Ref<SceneObject> end = canvas.Child().Size(0).At(Ui::Anchor::Center, {200, 300});
    RunFrames();
    button->Owner()->Add<JumpAnimation>({.origin = canvas, .destination = end})->Animate();
    RunSeconds(1.5);
    EXPECT_NEAR(button->Owner()->Position().y, end->Position().y, 0.01);

    button->Setup(Sprite::Load("icons/star"), [&] { ++presses; });
    button->InvokeButton();
    // No frame passes between the two presses, so the button itself has to refuse the second while
    // it still exists.
    button->InvokeButton();
    RunFrames();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(button);
}

TEST_F(FlightsTest, LabelsShareTheSizeOfTheLongestText)
{
    const Ref<Ui::Label> brief = canvas.Label("Hi").Size(300, 80);
    const Ref<Ui::Label> longer = canvas.Label("A good deal longer than that").Size(300, 80);
    canvas.Add<TextAutoSize>({.labels = {brief, longer}});
    RunFrames(2);
    // Equal sizes alone would also hold for two labels that had not been shrunk at all.
    EXPECT_LT(longer->FontSize(), 72);
    EXPECT_EQ(brief->FontSize(), longer->FontSize());
}

TEST_F(FlightsTest, CentresBetweenHeightsScaledByTheCamera)
{
    // The plain midpoint of 3 and -2 is 0.5; the expected 2 includes the camera's part, so its
    // size is fixed first.
    Camera::Main()->SetOrthographicSize(12.2f);
    EXPECT_FLOAT_EQ(TransformHelper::CenterYBetweenTwoReferences({0, 3, 0}, {0, -2, 0}), 2);
}

}
