/*
 * Checks the test driver itself: finding buttons by name or label, refusing taps a player could
 * not make, and moving the calendar. Each test starts with one button on a canvas and a count of
 * its clicks. A step that cannot be done throws StepFailed with the reason in its message, and the
 * count shows whether a tap got through.
 */
#include "drive/sight.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/node.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Tumbletile
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public EngineTest
{
protected:
    DriverTest()
    {
        button.Label("Go on");
        button.Get<Ui::Button>()->OnClick.Add([this] { ++clicks; });
    }

    Ui::Node canvas = Ui::Node::Canvas("Canvas");
    Ui::Node button = canvas.Button("Continue").Size(400, 200).At(Ui::Anchor::Top);
    int clicks = 0;
};

TEST_F(DriverTest, TapsByNameOrTextAndListsRectanglesFromTheTop)
{
    Tap("Continue");
    Tap("Go on");
    EXPECT_EQ(clicks, 2);
    // The button's 400x200 is listed at half scale as 200x100, and 170 on either side of 200
    // centres it in a width of 540.
    EXPECT_THAT(Sight::DescribeScreen(), testing::ContainsRegex("button Continue.* at 170 0 size 200x100\n"));
}

TEST_F(DriverTest, RefusesToTapWhatIsCoveredOrHidden)
{
    // Made after the button, the curtain lies over it and takes its taps.
    canvas.Block(Color::Black()).Named("Curtain");
    EXPECT_THAT([&] { Tap("Continue"); }, ThrowsMessage<StepFailed>(HasSubstr("covered by Canvas/Curtain")));
    button.Hidden();
    // The curtain is still there, but being hidden is the reason that is reported.
    EXPECT_THAT([&] { Tap("Continue"); }, ThrowsMessage<StepFailed>(HasSubstr("does not show")));
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, WaitsForALockedButtonToTakeTapsAndSaysWhenItNeverDoes)
{
    const Ref<Ui::CanvasGroup> group = canvas.Get<Ui::CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_THAT(Sight::DescribeScreen(), HasSubstr("button Continue at 170 0 size 200x100 (locked)\n"));
    EXPECT_THAT([&] { Tap("Go on"); }, ThrowsMessage<StepFailed>(HasSubstr("it is locked")));
    EXPECT_EQ(clicks, 0);

    const DateTime start = DateTime::Now();
    // Tap runs frames while it waits, or this call would never come due and the lock would stay.
    Tweens::DelayedCall(group, 1, [group] { group->SetInteractable(true); });
    Tap("Continue");
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(DateTime::Now() - start, TimeSpan::FromSeconds(1));
}

TEST_F(DriverTest, CanStopAtAnExceptionInAListener)
{
    button.Get<Ui::Button>()->OnClick.Add([] { throw FormatException("bad click"); });
    // Without this an exception in a listener is only collected and the tap counts as done.
    StopAtUncaught();
    EXPECT_THAT([&] { Tap("Continue"); }, ThrowsMessage<StepFailed>(HasSubstr("FormatException: bad click")));
}

TEST_F(DriverTest, TheCalendarFollowsFramesAndSkipsExactly)
{
    const DateTime start = DateTime::Now();
    RunSeconds(3);
    Skip(60);
    // The equality is exact, so the frames of the three seconds may not leave a rounding error.
    EXPECT_EQ(DateTime::Now() - start, TimeSpan::FromSeconds(63));
}

TEST_F(DriverTest, SkipsToTheNextSuchTimeOfTheWeekAndStaysAtIt)
{
    // Each row skips on from where the one before ended.
    const std::tuple<DayOfWeek, TimeSpan, std::string_view> steps[] = {
        {DayOfWeek::Wednesday, TimeSpan(10, 0, 0), "2026-03-04T10:00:00"},
        {DayOfWeek::Wednesday, TimeSpan(9, 0, 0), "2026-03-11T09:00:00"},
        {DayOfWeek::Monday, TimeSpan(23, 30, 0), "2026-03-16T23:30:00"},
        {DayOfWeek::Tuesday, TimeSpan(0, 0, 0), "2026-03-17T00:00:00"},
    };
    // The dates in the table hold only from this start, a Wednesday.
    ASSERT_EQ(DateTime::Now().ToString("s"), "2026-03-04T10:00:00");
    for (const auto& [day, timeOfDay, expected] : steps)
    {
        // The first row asks for the present moment and stays put. In the second 9:00 has already
        // passed, so it lands a week later, on the 11th; the last crosses midnight, half an hour
        // on.
        SkipTo(day, timeOfDay);
        EXPECT_EQ(DateTime::Now().ToString("s"), expected) << EnumName(day) << " " << timeOfDay.ToString();
    }
}

}
}
