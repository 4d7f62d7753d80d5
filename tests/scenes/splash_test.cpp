#include "home_test.h"

#include "app_core/modules/main_lib_initializer.h"
#include "engine/ui/image.h"
#include "kit/canvases.h"
#include "scenes/splash/splashscreen_manager.h"

#include <algorithm>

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

TEST_F(SplashTest, TheBarTakesASecondForEachTenthOfTheWay)
{
    LaunchGame();
    const auto splash = BuildSplashscreen(Kit::Canvas("Splash", Kit::Layer::Pages));
    const auto fill = [&] {
        const auto images = splash->Owner()->GetAllInChildren<Ui::Image>();
        return std::ranges::min(images, {}, &Ui::Image::FillAmount)->FillAmount();
    };
    splash->ShowProgressBar();
    splash->UpdateProgressBar(0.2f);
    RunSeconds(2.05);
    EXPECT_NEAR(fill(), 0.2f, 1e-4f);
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

}
}
