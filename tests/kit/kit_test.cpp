/*
 * Builds the widgets of the kit on a canvas in a running test engine and checks how they behave:
 * language, clicks, layout, and animations that come to rest. Tests change a widget or the screen,
 * let frames or seconds pass so that layout and motion catch up, and then read positions, texts or
 * the revision of the world. The gallery tests walk through a whole screen of widgets at several
 * sizes, and the last test compares frame pictures by their SVG text.
 */
#include "kit/kit.h"

#include "engine/math/scalar.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "kit/frames.h"
#include "kit/gallery.h"
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Tumbletile
{
namespace
{

class KitTest : public EngineTest
{
protected:
    // The whole rectangle must lie inside, though it may touch the edges.
    static bool IsOnScreen(Ui::Node node)
    {
        const Rect rect = node.Transform().ScreenRect();
        return rect.x >= 0 && rect.y >= 0 && rect.XMax() <= Screen::Size().x && rect.YMax() <= Screen::Size().y;
    }

    static void Speak(std::string translation)
    {
        // The translation is captured by value because the translator is kept after this call
        // returns. Keys other than "level" get no translation, and their labels show the default
        // text.
        Kit::SetTranslator([translation](const std::string& key) {
            return key == "level" ? std::optional(translation) : std::nullopt;
        });
    }

    Ui::Node canvas = Kit::Canvas("Canvas", Kit::Layer::Popups);
};

TEST_F(KitTest, LocalizedLabelsFollowTheLanguageUntilTheyAreOverwritten)
{
    const Kit::Text level = Localized("level", "Level {0}").With(7);
    const Ref<Ui::Label> shown = Kit::Body(canvas, level);
    // Inactive while the language changes, so it has to catch up when it is activated below.
    const Ref<Ui::Label> hidden = Kit::Body(canvas, level).Hidden();
    const Ref<Ui::Label> overwritten = Kit::Body(canvas, level);
    const Ref<Ui::Label> untranslated = Kit::Body(canvas, Localized("other", "Other"));
    // Text set by hand ends the tie to the key: the language change must leave "Done" alone.
    overwritten->SetText("Done");
    EXPECT_EQ(shown->Text(), "Level 7");

    Speak("Nivel {0}");
    hidden->Owner()->SetActive(true);
    EXPECT_EQ(shown->Text(), "Nivel 7");
    EXPECT_EQ(hidden->Text(), "Nivel 7");
    EXPECT_EQ(overwritten->Text(), "Done");
    EXPECT_EQ(untranslated->Text(), "Other");

    // The placeholder is not closed, so this translation cannot be formatted. The label falls back
    // to its default text, with the 7 still filled in.
    Speak("Nivel {1");
    EXPECT_EQ(shown->Text(), "Level 7");
}

TEST_F(KitTest, AClickIsAnnouncedEvenWhenItHidesTheButtonButNotWhenTheButtonIsOff)
{
    const Kit::ButtonParts parts = Kit::Button(canvas, "Play", Tone::Go, "Play");
    const Ref<Ui::Button> button = parts;
    int clicks = 0;
    Kit::OnAnyClick().Add([&] { ++clicks; });
    // Hides the button in the middle of its own click, and the click must be counted all the same.
    button->OnClick.Add([&] { parts.Hidden(); });

    button->SetInteractable(false);
    RunFrames();
    TapAt(Screen::Size() / 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(parts.frame.Get<Ui::Image>()->IsGrey());

    button->SetInteractable(true);
    Tap("Play");
    EXPECT_EQ(clicks, 1);

    parts.Active(true);
    RunSeconds(0.5);
    EXPECT_FALSE(parts.frame.Get<Ui::Image>()->IsGrey());
    // After hiding during a tap and showing again, the face must be back at full size and not left
    // in a pressed state.
    EXPECT_EQ(parts.face->LocalScale(), Vector3::One());
}

TEST_F(KitTest, ALockedGroupDoesNotGreyItsButtons)
{
    const Kit::ButtonParts button = Kit::Button(canvas, "Play", Tone::Go, "Play");
    // Locks the group and not the button. A button switched off by itself does turn grey, as the
    // test above checks.
    canvas.Get<Ui::CanvasGroup>()->SetInteractable(false);
    RunFrames(2);
    EXPECT_FALSE(button.frame.Get<Ui::Image>()->IsGrey());
}

TEST_F(KitTest, ADialogGrowsWithItsBodyAndStaysOnTheScreen)
{
    const Kit::DialogParts dialog = Kit::Dialog(canvas, "Dialog", "Title");
    RunFrames();
    // Measured after a frame, once the layout has run, to have a height without any choices to
    // compare with.
    const float emptyHeight = dialog.card.Transform().Height();
    for (int i = 0; i < 14; ++i)
        Kit::Button(dialog.body, "Choice", Tone::Go, "Choice");
    RunSeconds(0.5);
    // Fourteen buttons must add more than fourteen medium heights, so the card has to grow and may
    // not squeeze them.
    EXPECT_GT(dialog.card.Transform().Height(), emptyHeight + 14 * Kit::ButtonSize::Medium.y);
    for (const Ui::Node& part : {dialog.card, dialog.title, dialog.close})
        EXPECT_TRUE(IsOnScreen(part)) << part->Name();
}

TEST_F(KitTest, ATooltipAtTheEdgeStaysOnTheScreenAndPointsAtItsTarget)
{
    // Stands at the right edge, where a bubble centred on it could run off the screen.
    const Ui::Node target = canvas.Child().Size(200).At(Ui::Anchor::Right);
    const Kit::BubbleParts tooltip = Kit::Tooltip(target, "A hint");
    tooltip.Active(true);
    RunFrames(3);
    EXPECT_TRUE(IsOnScreen(tooltip));
    // The bubble may move sideways to fit, but the tail must stay within one unit of the target's
    // centre.
    EXPECT_NEAR(tooltip.tail.Transform().WorldCenter().x, target.Transform().WorldCenter().x, 1);
}

TEST_F(KitTest, APageKeepsClearOfANotch)
{
    const Kit::PageParts page = Kit::Page(canvas, "Page", "Title");
    // Set after the page is built, so the page must follow a change and not read the insets only
    // once.
    Screen::SetSafeInsets({.top = 50});
    RunFrames();
    // Screen y grows upwards: the top of the header is its YMax, which must lie 50 below the top
    // of the screen.
    EXPECT_NEAR(page.header.Transform().ScreenRect().YMax(), Screen::Size().y - 50, 0.5f);
}

/// Set KIT_SHOTS to a folder to get a picture of every step.
class GalleryTest : public KitTest, public testing::WithParamInterface<Vector2Int>
{
protected:
    // Taps a widget by name, gives the screen a second to settle, and then checks that no visible
    // label overflows. With the folder set, the picture is named after size and step, such as
    // 540x960-Info.png.
    void TapAndInspect(const std::string& name)
    {
        Tap(name);
        RunSeconds(1);
        if (const char* folder = std::getenv("KIT_SHOTS"))
            Shot(Format("{0}/{1}x{2}-{3}.png", folder, GetParam().x, GetParam().y, name));
        for (const Ui::VisibleItem& item : Ui::ListVisible())
        {
            const Ref<Ui::Label> label = item.object->Get<Ui::Label>();
            // Visible items need not be labels, so the reference is tested before its lines are
            // read.
            EXPECT_FALSE(label && label->Lines().Overflows()) << item.text;
        }
    }
};

TEST_P(GalleryTest, EveryWidgetCanBeReachedAndEveryTextFits)
{
    // The size is set before the gallery is built, so the layout starts from the size under test.
    Screen::SetSize(GetParam());
    Instantiate(Kit::BuildGallery, canvas);
    // The order matters: each name has to be on screen when its turn comes, and earlier taps can
    // open or close what holds it.
    for (const char* name : {"Info", "MetersTab", "ControlsTab", "Hints", "Language", "Español", "ScreensTab",
                             "ShowDialog", "GiveUp", "ShowReward", "Continue", "ShowBusy", "BusyOverlay", "ShowDebug"})
        TapAndInspect(name);
    EXPECT_FALSE(Shows("Volume"));
    EXPECT_TRUE(Shows("Economy"));
}

// Two tall phone shapes, 9:16 and 6:13, and a wider 3:4.
INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest,
                         testing::Values(Vector2Int{540, 960}, Vector2Int{540, 1170}, Vector2Int{768, 1024}));

TEST_F(KitTest, RaysTurnForAWhileWhenTheyShowAndThenRest)
{
    const Ui::Node rays = Kit::Rays(canvas);
    // The angle that they stand at, and whether the picture changed in the last frame.
    const auto step = [&] {
        const std::uint64_t before = World::Revision();
        RunFrames(1);
        return std::pair(rays->LocalEulerAngles().z, World::Revision() != before);
    };
    RunSeconds(1);
    // Each step also moves time on by a frame, so the next call must give another angle while the
    // rays turn.
    const auto [turning, changedWhileTurning] = step();
    EXPECT_TRUE(changedWhileTurning);
    EXPECT_NE(step().first, turning);

    RunSeconds(12);
    const auto [rested, changedAtRest] = step();
    EXPECT_FALSE(changedAtRest);
    EXPECT_FALSE(step().second);
    EXPECT_EQ(step().first, rested);
    // An infinite wait means that nothing is due to change, which is stronger than two still
    // frames.
    EXPECT_EQ(World::NextChangeIn(), std::numeric_limits<double>::infinity());

    // Shown again, they turn again, on from where they stood.
    rays->SetActive(false);
    rays->SetActive(true);
    RunSeconds(0.5);
    const auto [again, changedAgain] = step();
    EXPECT_TRUE(changedAgain);
    // The angle can pass from 360 to 0, so a plain difference will not do. More than 3 degrees
    // shows that they turned, and less than 15 that they went on from the resting angle.
    EXPECT_GT(std::abs(Math::DeltaAngle(again, rested)), 3);
    EXPECT_LT(std::abs(Math::DeltaAngle(again, rested)), 15);
}

TEST_F(KitTest, ADotBreathesWhenItShowsButNotWhenItIsSwitchedOffAndOnWithinAFrame)
{
    const Ui::Node button = canvas.Child("Button").Size(140);
    const Ui::Node dot = Kit::NotificationDot(button);
    // Runs a frame of its own, so calling it also moves the animation on.
    const auto changesInNextFrame = [&] {
        const std::uint64_t before = World::Revision();
        RunFrames(1);
        return World::Revision() != before;
    };
    RunFrames(5);
    EXPECT_TRUE(changesInNextFrame());
    // Six seconds are enough for the breathing to end, after which frames leave the world
    // unchanged.
    RunSeconds(6);
    EXPECT_FALSE(changesInNextFrame());

    // A column that sorts its buttons switches each off and on again in one frame: the dot never left the screen.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(changesInNextFrame());
    // Looks again a second later, so that a breath that starts late is caught too.
    RunSeconds(1);
    EXPECT_FALSE(changesInNextFrame());

    // Hidden for a frame and shown again, it breathes again, and then rests.
    dot->SetActive(false);
    // This one frame is the difference from the case above: the dot has really been off the
    // screen.
    RunFrames(1);
    dot->SetActive(true);
    RunFrames(5);
    EXPECT_TRUE(changesInNextFrame());
    RunSeconds(6);
    EXPECT_FALSE(changesInNextFrame());

    // A screen that comes back sorts its columns too, and then the dot shows anew.
    const Ref<Ui::Canvas> screen = canvas;
    screen->SetEnabled(false);
    RunSeconds(1);
    screen->SetEnabled(true);
    RunFrames(5);
    // The same switch off and on as before, but soon after the canvas came back, and now the dot
    // must breathe.
    button->SetActive(false);
    button->SetActive(true);
    RunFrames(5);
    EXPECT_TRUE(changesInNextFrame());
}

TEST(KitFramesTest, FramesAreTheDrawingsThatTheAtlasKnowsThemBy)
{
    // A frame's picture is found by its SVG text, so a text that changes is painted anew, and one that is wrong shows.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='11200e-2' height='11200e-2'>";
    // Sizes are written in hundredths, so 11200e-2 is 112. Borders of 48 on both sides leave 16 in
    // the middle to stretch.
    EXPECT_EQ(Kit::Frames::Rounded(48),
              Sprite::FromSvg(svg +
                              "<rect x='0e-2' y='0e-2' width='11200e-2' height='11200e-2' rx='4800e-2' fill='#FFFFFF' "
                              "fill-opacity='100e-2'/></svg>")
                  .WithBorders(Borders::All(48)));
    // The stroke is centred on its path: a width of 4 insets the rectangle by 2 and makes it 108
    // wide. The path's radius is 44, which with half the stroke gives the outer 46.
    EXPECT_EQ(Kit::Frames::Outline(46, 4),
              Sprite::FromSvg(svg +
                              "<rect x='200e-2' y='200e-2' width='10800e-2' height='10800e-2' rx='4400e-2' fill='none' "
                              "stroke='#FFFFFF' stroke-opacity='100e-2' stroke-width='400e-2'/></svg>")
                  .WithBorders(Borders::All(48)));
}
}
}
