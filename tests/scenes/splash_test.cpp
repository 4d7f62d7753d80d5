/*
 * Drives a launch from the first picture to a screen that can be played. Every test launches the
 * game, lets time run and asks by name what is in sight; some also reach into the splash screen
 * for its boards, its bar or the moment it goes. A first launch waits at the terms and leads into
 * a level, while one that follows an EarlierLaunch at home comes out on the home screen.
 */
#include "home_test.h"

#include "app_core/modules/main_lib_initializer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"

#include "engine/ui/image.h"
#include "kit/canvases.h"
#include "scenes/scene_names.h"
#include "scenes/splash/splashscreen_manager.h"
#include <algorithm>

#include <algorithm>
#include <map>

namespace Tumbletile
{
namespace
{

using SplashTest = HomeTest;

TEST_F(SplashTest, NothingStartsBeforeTheTermsAndTheyLeadIntoTheFirstLevel)
{
    LaunchGame();
    RunSeconds(5);
    EXPECT_TRUE(Shows("PhoneBoard"));
    EXPECT_FALSE(Shows("Logo"));
    // Five seconds without an answer leave the library uninitialized, so time alone does not get
    // the launch past the terms.
    EXPECT_FALSE(MainLibInitializer::Instance()->Initialized());

    Tap("AcceptTerms");
    Until("Logo");
    EXPECT_FALSE(Shows("AcceptTerms"));
    Gone("Logo");
    EXPECT_TRUE(Hub().LevelIsActive());
    EXPECT_FALSE(Shows("PlayButton"));
}

TEST_F(SplashTest, ATallPhoneHasABoardOfItsOwn)
{
    Options().launch.size = PixelSize{540, 1170};
    LaunchGame();
    RunSeconds(1);
    EXPECT_TRUE(Shows("TallPhoneBoard"));
    EXPECT_FALSE(Shows("PhoneBoard"));
}

TEST_F(SplashTest, TheFirstPictureTakesTheBoardOfTheShapeThatTheWindowComesOutIn)
{
    LaunchGame();
    const Ref<SceneObject> picture = ShowSplashscreenAtOnce();
    const auto shows = [&](const std::string& name) {
        // A std::function, because the search calls itself for the children of each child and a
        // lambda held in auto cannot name itself.
        std::function<bool(const SceneObject&)> below = [&](const SceneObject& object) {
            return std::ranges::any_of(object.ChildList(), [&](const auto& child) {
                return (child->Name() == name && child->ActiveInHierarchy()) || below(*child);
            });
        };
        return below(*picture);
    };
    EXPECT_TRUE(shows("PhoneBoard"));
    EXPECT_FALSE(shows("TallPhoneBoard"));

    Screen::SetSize({540, 1170});
    EXPECT_TRUE(shows("TallPhoneBoard"));
    EXPECT_FALSE(shows("PhoneBoard"));
    Screen::SetSize({540, 960});
}

TEST_F(SplashTest, TheBarTakesASecondForEachTenthOfTheWay)
{
    LaunchGame();
    const auto splash = BuildSplashscreen(Kit::Canvas("Splash", Kit::Layer::Pages));
    const auto fill = [&] {
        const auto images = splash->Owner()->GetAllInChildren<Ui::Image>();
        // The bar is picked out as the least filled of all the images, which holds while the
        // others are fuller than it is.
        return std::ranges::min(images, {}, &Ui::Image::FillAmount)->FillAmount();
    };
    splash->ShowProgressBar();
    splash->UpdateProgressBar(0.2f);
    RunSeconds(2.05);
    EXPECT_NEAR(fill(), 0.2f, 1e-4f);
    // From 0.2 to 0.4 is two tenths, so two seconds: after one of them the fill is still short of
    // 0.39, and 0.05 s past the second it has arrived.
    splash->UpdateProgressBar(0.4f);
    RunSeconds(1);
    EXPECT_LT(fill(), 0.39f);
    RunSeconds(1.05);
    EXPECT_NEAR(fill(), 0.4f, 1e-4f);
}

TEST_F(SplashTest, AReturningPlayerIsSoonAbleToPlay)
{
    EarlierLaunch([&] { LaunchAtHome(4); });
    LaunchGame();
    EXPECT_FALSE(Shows("AcceptTerms"));
    EXPECT_TRUE(TryRunUntil([] { return Sight::TapPoint("PlayButton").has_value(); }, 1.2));
}

TEST_F(SplashTest, TheHalfSecondRunsFromTheHomeScenesNoticeWhileTheGameplaySceneLoads)
{
    EarlierLaunch([&] { LaunchAtHome(4); });
    std::map<std::string, double> loadedAt;
    // try_emplace keeps the first time noted for each scene, and the listener writes to a local
    // map, so it is removed before the test ends.
    const ListenerId listener = Scenes::OnLoaded().Add(
        [&](const std::string& name, LoadMode) { loadedAt.try_emplace(name, Time::Realtime()); });
    LaunchGame();
    RunUntil([] { return !World::Find<SplashscreenManager>(); }, "the splash screen to go");
    Scenes::OnLoaded().Remove(listener);

    const double home = loadedAt.at(SceneNames::Home);
    const double gameplay = loadedAt.at(SceneNames::Gameplay);
    EXPECT_GT(gameplay, home);
    // The splash screen went less than half a second after the gameplay scene loaded, so its wait
    // was not counted from there.
    EXPECT_LT(Time::Realtime() - gameplay, 0.5);
    // The gates are open by then, and nothing else waits.
    EXPECT_NEAR(Time::Realtime() - home, 0.5, 0.5 / FramesPerSecond);
}

TEST_F(SplashTest, TheHomeScreenFadesInOverNoneOfTheLevelsBands)
{
    EarlierLaunch([&] { LaunchAtHome(4); });
    LaunchGame();
    RunUntil([] { return !World::Find<SplashscreenManager>(); }, "the splash screen to go");
    const auto home = World::Find<HomeScreenPanel>();
    int fadingFrames = 0;
    // The limit of one second's worth of frames ends the loop even if the home screen never opens,
    // and the check of IsOpen then fails.
    for (; !home->IsOpen() && fadingFrames < FramesPerSecond; ++fadingFrames)
    {
        for (const char* band : {"UndoButton", "ShuffleButton", "PauseButton"})
            EXPECT_FALSE(Shows(band)) << band << " in frame " << fadingFrames;
        RunFrames(1);
    }
    EXPECT_GT(fadingFrames, 0) << "the home screen fades in";
    EXPECT_TRUE(home->IsOpen());
}

TEST_F(SplashTest, TheLoadingBarOnlyFillsUp)
{
    LaunchGame();
    Tap("AcceptTerms");
    Until("LoadingBar");
    std::vector<float> fills;
    // Both the stop condition and the sampler: each call notes the present fill, and the first
    // call that finds no bar ends the run.
    const auto barIsGone = [&] {
        const auto bars = Ui::ListVisible();
        const auto bar = std::ranges::find(bars, std::string("LoadingBar"), &Ui::VisibleItem::name);
        if (bar == bars.end())
            return true;
        for (const auto& part : bar->object->Children())
        {
            if (part->Name() == "Fill")
                fills.push_back(part->Get<Ui::Image>()->FillAmount());
        }
        return false;
    };
    ASSERT_TRUE(TryRunUntil(barIsGone, 30));
    // An empty list counts as sorted, so without this the last check could pass with nothing
    // sampled.
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(std::ranges::is_sorted(fills));
}

}
}
