/*
 * Drives the wrappers for device features against a simulated device. A test sets the device's
 * state through Device::Settings, makes the call, and reads the outcome from the return value, the
 * screen or the journal of what reached the device.
 */
#include "device/journal.h"
#include "device/native/notch.h"
#include "device/settings.h"
#include "engine/render/screen.h"
#include "foundation/platform/device_apps.h"
#include "platform/native/native.h"
#include "platform/native/native_android.h"
#include "platform/native/vibrator.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace Tumbletile
{

namespace
{

using NativeTest = EngineTest;

TEST_F(NativeTest, ATabletHasATallerFooterAndStaysATablet)
{
    Device::Settings::Set("tablet", true);
    Screen::SetSize({1536, 2048});
    // 180 pixels are 90 dp on this screen, a density of two pixels per dp.
    EXPECT_FLOAT_EQ(Native::AdDefaultHeightInPx(), 180);
    EXPECT_FLOAT_EQ(Native::ConvertPixelsToDp(180), 90);
    // The answer must outlast the setting: once found to be a tablet, the device stays one.
    Device::Settings::Set("tablet", false);
    EXPECT_TRUE(Native::IsTablet());
}

TEST_F(NativeTest, TheNotchFollowsItsSetting)
{
    Device::ConnectNotch();
    Device::Settings::Set("notch", true);
    // 960 is the top of the screen without a notch, so the notch has to push the safe area's upper
    // edge below it.
    EXPECT_LT(Screen::SafeArea().YMax(), 960);
    Device::Settings::Set("notch", false);
    EXPECT_EQ(Screen::SafeArea().height, 960);
}

TEST_F(NativeTest, TheMailComposerEscapesAndReportsWhetherItOpened)
{
    // Characters with a meaning in a URL have to be escaped, or the & in the body would start a cc
    // field of its own. A space becomes %20 and the plus %2B, so the two stay distinct.
    EXPECT_TRUE(Native::OpenNativeEmailComposer("a@b.c", "1 + 1", "x&cc=y"));
    EXPECT_EQ(Device::Journal::Read("opened_urls").at(0).AsString(),
              "mailto:a%40b.c?subject=1%20%2B%201&body=x%26cc%3Dy");
    Device::Settings::Set("open_url_fails", true);
    EXPECT_FALSE(Native::OpenNativeEmailComposer("a@b.c", "", ""));
}

TEST_F(NativeTest, ReadsAndRemovesThePlatformsPreferences)
{
    Device::Settings::Set("preferences/old/level", 7);
    EXPECT_EQ(NativeAndroid::GetPreferenceInt("old", "level"), 7);
    NativeAndroid::RemovePreferenceData("old", "level");
    EXPECT_FALSE(NativeAndroid::HasPreferenceSavedDataForKey("old", "level"));
}

TEST_F(NativeTest, RunsOnlyInstalledAppsAndOpensNoPageForAnEmptyId)
{
    // The empty id is listed as installed on purpose, so that refusing it below cannot be put down
    // to a missing app.
    Device::Settings::SetFromText("installed_apps", R"(["a.b", ""])");
    EXPECT_TRUE(DeviceApps::Run("a.b"));
    EXPECT_FALSE(DeviceApps::Run("c.d"));
    EXPECT_FALSE(DeviceApps::Run(""));
    DeviceApps::OpenInNativeStore("");
    NativeAndroid::OpenStore();
    // Two calls but one page: the empty id left no entry.
    EXPECT_EQ(Device::Journal::Read("store_pages").size(), 1u);
}

TEST_F(NativeTest, VibratesWithAClampedStrengthAndSurvivesAFailure)
{
    const LogRecorder log;
    // Four calls leave two pulses, as neither 0 nor -1 seconds gives one, and just one of those
    // two logs a failure. 12.5 ms becomes 12 and 13.5 ms becomes 14, halves going to the even
    // number. Strengths outside 0 to 1 end at the limits, 255 and 1.
    Haptics::Vibrator::Vibrate(0, 1, 1);
    Haptics::Vibrator::Vibrate(0.0125f, 1.7f, 1);
    Haptics::Vibrator::Vibrate(0.0135f, -0.5f, 1);
    Haptics::Vibrator::Vibrate(-1, 1, 1);
    const auto pulses = Device::Journal::Read("vibrations");
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[0].ToString(), R"({"milliseconds":12,"amplitude":255})");
    EXPECT_EQ(pulses[1].ToString(), R"({"milliseconds":14,"amplitude":1})");
    EXPECT_EQ(log.Count("Failed to run vibrator"), 1);
}

}

}
