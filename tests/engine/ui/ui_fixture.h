/*
 * Gives each test a fresh canvas and the helpers to drive it. Pointer helpers queue input and then
 * run frames that handle it, while the geometry helpers flush layout before they read it.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/node.h"
#include "support/world_test.h"

#include <gtest/gtest.h>

namespace Tumbletile::Ui
{

/// An empty canvas on a screen where one pixel is one canvas unit.
class UiFixture : public WorldTest
{
protected:
    UiFixture()
    {
        Screen::SetSize({1080, 1920});
        root = Node::Canvas("Canvas");
    }

    static void Frames(int count = 1)
    {
        // Goes on past the count while input is still queued, so a tap's press and release are
        // both handled before this returns.
        for (int frame = 0; frame < count || InputFeed::HasPending(); ++frame)
            World::RunFrame(1 / 60.0f);
    }

    static void Tap(Vector2 point)
    {
        InputFeed::PressPointer(point);
        InputFeed::ReleasePointer(point);
        Frames();
    }

    static void Drag(Vector2 from, Vector2 to, int frames = 10)
    {
        InputFeed::PressPointer(from);
        Frames();
        for (int frame = 1; frame <= frames; ++frame)
        {
            // One move a frame gives the drag an even speed, which decides the momentum it leaves;
            // the last move lands exactly on the end point.
            InputFeed::MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Frames();
        }
        InputFeed::ReleasePointer(to);
        Frames();
    }

    static Vector2 Middle(const Node& node)
    {
        Layout::Flush();
        return node.Transform().ScreenRect().Center();
    }

    static testing::AssertionResult IsAt(const Node& node, Rect expected)
    {
        Layout::Flush();
        const Rect rect = node.Transform().ScreenRect();
        // Adds up how far both corners are off, in pixels: 0.04 each passes, 0.06 each fails.
        if (Distance(rect.Min(), expected.Min()) + Distance(rect.Max(), expected.Max()) < 0.1f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "is at " << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
    }

    Node root;
};

}
