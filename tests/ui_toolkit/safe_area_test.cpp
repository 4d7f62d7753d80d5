/*
 * Checks that content keeps clear of notches and of the banner footer, and that changes of either
 * are passed on. The fixture sets insets of 20 pixels at the bottom and 40 at the top, and its
 * supplier reports a footer of 100. Tests inject that supplier where the footer matters, then
 * change the height, the insets or the screen and compare rectangles in screen pixels. With y
 * counted from the bottom, the top of the safe area on a screen 960 high is 920.
 */
#include "engine/render/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/node.h"
#include "foundation/mediator/mediator_locator.h"
#include "support/engine_test.h"
#include "ui_toolkit/footer/banner_height_helper.h"
#include "ui_toolkit/footer/banner_height_provider.h"
#include "ui_toolkit/safe_area/game_canvas_match_width_or_height.h"
#include "ui_toolkit/safe_area/notch_provider.h"
#include "ui_toolkit/safe_area/safe_area.h"
#include "ui_toolkit/safe_area/safe_area_object_visualizer.h"
#include "ui_toolkit/safe_area/safe_area_rect_transform_resizer.h"
#include "ui_toolkit/safe_area/zq_rect_safe_area.h"

namespace Tumbletile
{

namespace
{

class FixedSupplier final : public IBannerHeightSupplier
{
public:
    int FooterHeight() const override { return 100; }
};

class SafeAreaTest : public EngineTest
{
protected:
    SafeAreaTest() { Screen::SetSafeInsets({.bottom = 20, .top = 40}); }

    static Rect Pixels(Ui::Node node) { return node.Transform().ScreenRect(); }

    Ui::Node canvas = Ui::Node::Canvas("Canvas");
    std::shared_ptr<FixedSupplier> supplier = std::make_shared<FixedSupplier>();
};

TEST_F(SafeAreaTest, TheStoredHeightWinsAtFirstAndOnlyChangesAreAnnounced)
{
    // The stored height has to be there before the supplier is injected. It takes precedence over
    // the supplier's own 100, so the first report of 60 is no change.
    Prefs::SetInt("Game_LastFooterHeight", 60);
    std::vector<int> announced;
    BannerHeightProvider::OnFooterHeightChanged().Add([&](int height) { announced.push_back(height); });
    BannerHeightProvider::InjectSupplier(supplier);
    for (const int height : {60, 0, 0})
        supplier->OnFooterHeightChanged.Invoke(height);
    // Of the reports 60, 0 and 0, the first equals the stored height and the last repeats the one
    // before, so a single change to 0 is announced after the 60 given at the start.
    EXPECT_EQ(announced, (std::vector{60, 0}));
    EXPECT_EQ(Prefs::GetInt("Game_LastFooterHeight", -1), 0);
    // The debug page's history hears each new height from the bus.
    const std::string history = BannerHeightProvider::DebugString();
    EXPECT_TRUE(history.substr(history.rfind('\n') + 1).starts_with("Height 0 at ")) << history;
}

TEST_F(SafeAreaTest, ContentKeepsClearOfNotchesAndTheFooter)
{
    BannerHeightProvider::InjectSupplier(supplier);
    using Request = FooterShowRequest;
    // The request asks for a footer at the top. Of the two components below, ZqRectSafeArea
    // follows it while SafeArea goes on leaving room at the bottom.
    MediatorLocator::ResolveOrRegister<ICoreEvent>().Raise(
        Request(Request::FooterRequestType::Show, Request::FooterPosition::Top));
    const Ui::Node game = canvas.Child().With<SafeArea>(SafeAreaOptions{.compensateForFooter = true});
    const Ui::Node library = canvas.Child().With<ZqRectSafeArea>(SafeAreaOptions{.compensateForFooter = true});
    const Ui::Node strip = canvas.Child().Dock(Ui::Edge::Bottom, 1).With<BannerHeightHelper>();
    RunFrames(2);
    // For SafeArea the footer adds to the bottom inset, 20 + 100 = 120, and the top stays at 920.
    // ZqRectSafeArea keeps its bottom at 20 and lowers its top to 920 - 100 = 820.
    EXPECT_NEAR(Pixels(game).y, 120, 0.1);
    EXPECT_NEAR(Pixels(game).YMax(), 920, 0.1);
    EXPECT_NEAR(Pixels(library).y, 20, 0.1);
    EXPECT_NEAR(Pixels(library).YMax(), 820, 0.1);
    // The strip is docked with a height of 1 and grows to cover the inset and the footer together.
    EXPECT_NEAR(Pixels(strip).YMax(), 120, 0.1);

    Screen::SetSize({540, 1200});
    RunFrames(2);
    EXPECT_NEAR(Pixels(game).y, 120, 0.1) << "the footer is as tall as it was";
}

TEST_F(SafeAreaTest, ShiftedContentDoesNotDrift)
{
    BannerHeightProvider::InjectSupplier(supplier);
    const Ui::Node box = canvas.Child().Size(100).At(Ui::Anchor::Bottom);
    box.Add<ZqRectSafeArea>({.compensateForFooter = true, .compensateForTopNotch = false});
    RunFrames(2);
    for (const int height : {50, 100, 0})
    {
        supplier->OnFooterHeightChanged.Invoke(height);
        // The shift is worked out from the box's original place: heights 50, 100 and 0 give 70,
        // 120 and 20. Adding each new height to the last position would make the box creep
        // upwards.
        EXPECT_NEAR(Pixels(box).y, 20 + height, 0.1);
    }
}

TEST_F(SafeAreaTest, TheResizerFollowsTheSafeAreaAndAnnouncesOnlyANewResolution)
{
    const Ui::Node area = canvas.Child("SafeArea");
    canvas.Add<SafeAreaRectTransformResizer>();
    int announced = 0;
    SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged().Add([&] { ++announced; });
    Screen::SetSafeInsets({.bottom = 96});
    // An inset of 96 on a height of 960 is a tenth, and the anchor follows without a frame in
    // between. This change of insets is not announced; the change of size below is.
    EXPECT_FLOAT_EQ(area.Transform().AnchorMin().y, 0.1f);
    Screen::SetSize({960, 540});
    EXPECT_EQ(announced, 1);
}

TEST_F(SafeAreaTest, RawNotchDataTurnsWithTheScreen)
{
    DataFolder::Write("notches.json", R"({"Top": 1, "Right": 2, "Bottom": 3, "Left": 4})");
    const RawDataProvider raw;
    EXPECT_EQ(raw.TopNotchHeight(), 1);
    Screen::SetSize({960, 540});
    // Once the screen is wider than it is high, the edge stored as Left is on top, so its 4
    // replaces the 1 of Top.
    EXPECT_EQ(raw.TopNotchHeight(), 4);
}

TEST_F(SafeAreaTest, OnAPhoneACanvasKeepsItsReferenceWidth)
{
    Screen::SetSize({540, 720});
    canvas.Add<GameCanvasMatchWidthOrHeight>();
    RunFrames(2);
    // The canvas is 1080 units wide on 540 pixels, two units to a pixel, although this screen is
    // shorter than the usual 960. Only the height in units gives way.
    EXPECT_NEAR(canvas.Transform().Width(), 1080, 0.1);
}

TEST_F(SafeAreaTest, TheVisualizerOutlinesTheSafeArea)
{
    canvas.Add<SafeAreaObjectVisualizer>();
    RunFrames(2);
    float top = 0;
    for (const auto& line : canvas->GetAllInChildren<Ui::Graphic>())
        top = std::max(top, line->Transform().ScreenRect().YMax());
    // The highest edge among the canvas's graphics has to lie near the top of the safe area, 960 -
    // 40 = 920, give or take 8 pixels.
    EXPECT_NEAR(top, 920, 8);
}

}

}
