/*
 * Feeds key and pointer presses through InputFeed and reads them back through Input, where they
 * show only once World::RunFrame has run.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

void Frame()
{
    World::RunFrame(1 / 60.0f);
}

TEST(Input, ClicksFasterThanAFrameAreSpreadOutAndNoneIsLost)
{
    for (const float x : {10.0f, 20.0f})
    {
        InputFeed::PressPointer({x, 0});
        InputFeed::ReleasePointer({x, 0});
    }
    // Two clicks take four frames, one for each press and each release, and the fifth finds no
    // touch left.
    for (const float x : {10.0f, 20.0f})
    {
        Frame();
        EXPECT_TRUE(Input::PointerDown() && !Input::PointerUp());
        EXPECT_EQ(Input::PointerPosition().x, x);
        Frame();
        EXPECT_TRUE(Input::PointerUp() && !Input::PointerDown());
    }
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, EachPressOfBackCountsOnceAndARepeatNotAtAll)
{
    InputFeed::PressKey(Key::Escape);
    InputFeed::ReleaseKey(Key::Escape);
    InputFeed::PressKey(Key::Escape);
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    Frame();
    EXPECT_TRUE(Input::BackPressed());

    // Escape has not been released since its last press, so this is a repeat: Keystrokes holds it,
    // but Back does not count it.
    InputFeed::PressKey(Key::Escape);
    Frame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
}

}
}
