#include "home_test.h"

#include "app_core/modules/main_lib_initializer.h"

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
    Gone("Logo");
    EXPECT_TRUE(Hub().LevelIsActive());
    EXPECT_FALSE(Shows("PlayButton"));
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
