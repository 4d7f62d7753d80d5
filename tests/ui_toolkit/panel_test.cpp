/*
 * Drives a panel with a background through opening, closing and interruption, and checks its
 * window, dim, callbacks, routines and the game's time scale. Build creates a button behind the
 * dialog and the panel on top of it. Tests based on EveryAnimation run once per animation and
 * pause the game on opening, so their panels must animate in real time. Many of them interrupt one
 * request with the next, since leftovers of a half-finished animation are the main thing to look
 * for.
 */
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "kit/kit.h"
#include "support/engine_test.h"
#include "ui_toolkit/panels/panel_template.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

namespace
{

// The using declarations make these members public, so that the tests can call them from outside
// the panel.
class OpenPanel final : public PanelWithBackground
{
public:
    using PanelWithBackground::HidePanel;
    using PanelWithBackground::PanelWithBackground;
    using PanelWithBackground::ShowPanel;
    using PanelWithBackground::StartOpeningRoutine;
};

/// Counts tenths of a second of real time, which runs on while a panel pauses the game, until it is stopped.
Task<> CountTenths(int* tenths)
{
    // The loop has no end of its own, so a count that stands still proves that the routine was
    // stopped.
    for (;;)
    {
        co_await DelayRealtime(0.1);
        ++*tenths;
    }
}

class PanelTest : public EngineTest
{
protected:
    void Build(const PanelSettings& settings)
    {
        behind = canvas.Button("Behind");
        Instantiate([&] {
            dialog = Kit::Dialog(canvas, "Panel", "Title");
            panel = dialog.root.Add<OpenPanel>(DialogPanel(dialog, settings));
        });
        RunFrames(2);
    }

    // Each animation moves, scales or fades something different. All of it has to be back at its
    // rest value, so an animation cut short by another request would show up here.
    void ExpectOpenAndAtRest()
    {
        EXPECT_TRUE(panel->IsOpen());
        EXPECT_NEAR(dialog.window->LocalScale().x, 1, 1e-4);
        EXPECT_NEAR(dialog.window->LocalPosition().Length(), 0, 1e-2);
        EXPECT_FLOAT_EQ(dialog.dim.Get<Ui::Image>()->Alpha(), Kit::Palette::Dim.a);
        EXPECT_TRUE(dialog.dim->ActiveSelf());
        Tap("Close");
    }

    Ui::Node canvas = Ui::Node::Canvas("Canvas");
    // These three stay empty until Build has run, so a test has to call it before it touches the
    // panel.
    Ref<Ui::Button> behind;
    Kit::DialogParts dialog = {.root = {}};
    Ref<OpenPanel> panel;
};

class EveryAnimation : public PanelTest, public testing::WithParamInterface<int>
{
protected:
    EveryAnimation()
    {
        const auto animation = static_cast<PanelAnimation>(GetParam());
        Build({.openAnimation = animation, .closeAnimation = animation, .pauseGameOnOpen = true});
    }
};

TEST_P(EveryAnimation, OpensPausesClosesAndOpensAgain)
{
    // The second round starts from what the first one left, so a closing that does not restore the
    // window, the dim or the time scale fails here.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_FALSE(Shows("Title"));
        Tap("Behind");
        std::vector<bool> openInCallback;
        panel->ShowPanel(-1, true, [&] { openInCallback.push_back(panel->IsOpen()); });
        // The pause takes effect within the call, before any frame has run.
        EXPECT_EQ(Time::Scale(), 0);
        RunSeconds(0.3);
        ExpectOpenAndAtRest();

        panel->HidePanel([&] { openInCallback.push_back(panel->IsOpen()); });
        RunSeconds(0.3);
        // Both callbacks run before the state changes: the opening one still sees the panel closed
        // and the closing one still sees it open.
        EXPECT_EQ(openInCallback, (std::vector{false, true}));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_P(EveryAnimation, TheLastRequestWinsAndNoCallbackIsLost)
{
    int callbacks = 0;
    panel->ShowPanel(-1, true, [&] { ++callbacks; });
    panel->ShowPanel(-1, true, [&] { ++callbacks; });
    RunFrames(3);
    // The closing would take 0.3 seconds but is overtaken after three frames. Its callback still
    // has to run, as do those of the two openings before it, which makes four with the last.
    panel->HidePanel([&] { ++callbacks; }, 0.3f);
    RunFrames(3);
    panel->ShowPanel(0.1f, true, [&] { ++callbacks; });
    RunSeconds(0.5);
    EXPECT_EQ(callbacks, 4);
    ExpectOpenAndAtRest();
}

TEST_P(EveryAnimation, CanBeReopenedFromItsClosingCallback)
{
    panel->ShowPanel();
    RunSeconds(0.3);
    // The callback asks for a new opening while the closing is still finishing. The rest of the
    // closing must not hide the panel again or lift the new pause.
    panel->HidePanel([&] { panel->ShowPanel(); });
    RunSeconds(0.6);
    ExpectOpenAndAtRest();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_P(EveryAnimation, ADurationOfNoneOpensAtOnce)
{
    panel->ShowPanel(0, true, {});
    RunFrames(2);
    ExpectOpenAndAtRest();
}

TEST_P(EveryAnimation, WhatAnOpeningPlaysStopsWhenThePanelClosesOrOpensAgain)
{
    int first = 0;
    int second = 0;
    Routine firstRoutine;
    Routine secondRoutine;
    panel->ShowPanel(-1, true, [&] { firstRoutine = panel->StartOpeningRoutine(CountTenths(&first)); });
    RunSeconds(1);
    EXPECT_GT(first, 3);

    // The panel is opened again without being closed, and the routine of the earlier opening ends
    // within the call.
    panel->ShowPanel(-1, true, [&] { secondRoutine = panel->StartOpeningRoutine(CountTenths(&second)); });
    EXPECT_FALSE(firstRoutine.IsRunning());
    const int firstAtTheSecondOpening = first;
    RunSeconds(1);
    EXPECT_EQ(first, firstAtTheSecondOpening);
    EXPECT_GT(second, 3);

    // The routine stops as the closing starts, not when it ends.
    panel->HidePanel({}, 0.3f);
    EXPECT_FALSE(secondRoutine.IsRunning());
    const int secondAtTheClosing = second;
    RunSeconds(1);
    EXPECT_EQ(second, secondAtTheClosing);

    // Started while the panel is closed, it does not run.
    EXPECT_FALSE(panel->StartOpeningRoutine(CountTenths(&first)).IsRunning());
    // A plain routine of the panel goes on across its closings.
    int plain = 0;
    panel->StartRoutine(CountTenths(&plain));
    panel->ShowPanel();
    RunSeconds(0.5);
    panel->HidePanel();
    RunSeconds(0.5);
    // The panel is open for half of this second and closed for the other half. Ten tenths are
    // possible, so more than seven means that the count ran on through both.
    EXPECT_GT(plain, 7);
}

// The end of the range is left out, so the values 0 to 6 are cast to PanelAnimation. An animation
// added after them needs a larger range to be tested.
INSTANTIATE_TEST_SUITE_P(Panel, EveryAnimation, testing::Range(0, 7));

TEST_F(PanelTest, SlidesInFromOffTheScreenWithItsButtonsLocked)
{
    Build({.openAnimation = PanelAnimation::SlideFromLeft});
    panel->ShowPanel(1);
    // The window is put at its starting place within the call, one canvas width of 1080 units from
    // rest, so it never shows in the middle first.
    EXPECT_FLOAT_EQ(dialog.window->LocalPosition().x, 1080);
    RunSeconds(0.5);
    // Halfway through an opening of one second the close button must not react yet.
    EXPECT_FALSE(dialog.close.Get<Ui::Button>()->IsInteractable());
}

}

}
