/*
 * Checks which screen cutouts count as lying at the top, and what the status bar applier leaves
 * behind for os_version 29 and 30. Its results are read after some frames have run.
 */
#include "device/journal.h"
#include "device/settings.h"
#include "platform/status_bar/status_bar.h"
#include "platform/status_bar/status_bar_android.h"
#include "support/engine_test.h"

namespace Tumbletile
{

namespace
{

using StatusBarAndroid::Applier;

TEST(StatusBar, ACutoutCountsOnlyAboveFourFifths)
{
    // The lower edge decides, and strictly: 800 of 1000 is exactly four fifths and fails, while
    // 950 passes even with another cutout at the bottom.
    EXPECT_FALSE(StatusBar::DoesTopCutoutExist(std::vector{Rect{0, 800, 50, 200}}, 1000));
    EXPECT_TRUE(StatusBar::DoesTopCutoutExist(std::vector{Rect{0, 0, 50, 20}, Rect{0, 950, 50, 50}}, 1000));
}

TEST_F(EngineTest, TheStatusBarChangesByFlagsOrByInsetsAndOnlyWhenItDiffers)
{
    Device::Settings::Set("os_version", 29);
    Applier().SetStatusBarVisibility(true).SetStatusBarTextColorBlack(true).Apply();
    RunFrames(3);
    EXPECT_EQ(StatusBarAndroid::LastSetUiVisibilityValue(), 12294);
    EXPECT_EQ(StatusBarAndroid::LastWindowSetFlags(), 67111168);

    Device::Settings::Set("os_version", 30);
    Applier().SetStatusBarVisibility(true).Apply();
    Applier().SetStatusBarVisibility(false).Apply();
    RunFrames(3);
    const auto calls = Device::Journal::Read("status_bar");
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3].ToString() + calls[4].ToString(), R"({"hide":1}{"hide":2})");
}

}

}
