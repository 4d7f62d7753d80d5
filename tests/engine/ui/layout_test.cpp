/*
 * Lays out small trees of nodes under the fixture's canvas and compares where they land with
 * numbers worked out by hand. Checks through IsAt flush pending layout first, so a node can be
 * changed and checked at once without a frame. The wrapped label and the still screen run frames
 * instead. Rectangles are x, y, width and height in screen pixels, with y counted upwards from the
 * bottom.
 */
#include "ui_fixture.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"

namespace Tumbletile::Ui
{
namespace
{

using UiLayout = UiFixture;

TEST_F(UiLayout, AnchoredRectanglesFollowTheScreen)
{
    const Node bar = root.Child().Dock(Edge::Top, 200, Insets::All(20));
    const Node corner = bar.Child().Size(100).At(Anchor::BottomRight, {-10, 10});
    // Below the top inset and the bar's own height, 1920 - 20 - 200 = 1700. The corner's right
    // edge is 10 inside the bar's at 1060, so it starts at 1050 - 100 = 950.
    EXPECT_TRUE(IsAt(bar, {20, 1700, 1040, 200}));
    EXPECT_TRUE(IsAt(corner, {950, 1710, 100, 100}));

    // Half the width halves the scale, so the canvas stays 1080 wide and becomes 2340 high. The
    // corner is then at 950, 2130 in canvas units, or 475, 1065 in pixels.
    Screen::SetSize({540, 1170});
    EXPECT_TRUE(IsAt(corner, {475, 1065, 50, 50}));
    EXPECT_EQ(root.Transform().Size(), (Vector2{1080, 2340}));
}

TEST_F(UiLayout, MovingTheObjectMovesTheAnchoredPositionAndANewParentKeepsWhatWasAsked)
{
    const Node box = root.Child().Size(100).At(Anchor::BottomLeft);
    box->SetPosition({300, 400});
    EXPECT_EQ(box.Transform().AnchoredPosition(), (Vector2{300, 400}));

    const Node other = root.Child().Size(500).At(Anchor::TopRight);
    box->SetParent(other, Keep::WorldPose);
    EXPECT_TRUE(IsAt(box, {300, 400, 100, 100}));

    // This is now measured from the corner of the other node; keeping the local pose carries the
    // same 5, 5 over to the root.
    box.Transform().SetAnchoredPosition({5, 5});
    box->SetParent(root, Keep::LocalPose);
    EXPECT_TRUE(IsAt(box, {5, 5, 100, 100}));
}

TEST_F(UiLayout, ACameraCanvasCoversTheSamePixels)
{
    const Node box = root.Child().Size(100).At(Anchor::TopLeft);
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Owner()->SetPosition({3, 4, -10});
    root.Get<Canvas>()->SetWorldCamera(camera);
    root.Get<Canvas>()->SetMode(RenderMode::Camera);

    EXPECT_TRUE(IsAt(box, {0, 1820, 100, 100}));
    // 5 above the camera's height of 4: the canvas now lies in world units before the camera,
    // while its screen rectangles stay in pixels.
    EXPECT_NEAR(box->Position().y, 9, 0.001f);
    EXPECT_TRUE(box.Transform().ContainsScreenPoint({50, 1870}));
}

TEST_F(UiLayout, ARowSharesItsSpareRoomAndClosesGaps)
{
    const Node row = root.Row({.spacing = 10, .padding = Insets::All(20)}).Size(660, 140).At(Anchor::BottomLeft);
    const Node fixed = row.Child().Size(150, 50);
    const Node one = row.Child().Grow();
    const Node two = row.Child().Grow(2);
    row.Child().IgnoreLayout();
    // Padding leaves 620 by 100. Less the fixed 150 and two gaps of 10, 450 is spare and is shared
    // 1 to 2 as 150 and 300. The ignored child takes neither room nor a gap.
    EXPECT_TRUE(IsAt(fixed, {20, 45, 150, 50}));
    EXPECT_TRUE(IsAt(one, {180, 20, 150, 100}));
    EXPECT_TRUE(IsAt(two, {340, 20, 300, 100}));

    // A hidden child gives up its gap too, so the last one gets 620 - 150 - 10 = 460.
    one.Hidden();
    EXPECT_TRUE(IsAt(two, {180, 20, 460, 100}));
}

TEST_F(UiLayout, NestedGroupsHugTheirContentUntilSwitchedOff)
{
    const Node panel = root.Column({.spacing = 10}).At(Anchor::BottomLeft);
    const Node grid = panel.Grid({.cell = {100, 50}, .spacing = {10, 10}, .columns = 2});
    grid.Child();
    grid.Child();
    const Node last = grid.Child();
    const Node footer = panel.Child().Height(30);
    // Three cells in two columns make two rows, 210 by 110; the gap of 10 and the footer of 30
    // bring the height to 150. The lone last cell is centred in its row, at (210 - 100) / 2 = 55.
    EXPECT_TRUE(IsAt(panel, {0, 0, 210, 150}));
    EXPECT_TRUE(IsAt(last, {55, 40, 100, 50}));

    footer.Height(60);
    EXPECT_TRUE(IsAt(panel, {0, 0, 210, 180}));

    panel.Get<ColumnLayout>()->SetEnabled(false);
    grid.Hidden();
    // With the column switched off nothing moves the footer, which keeps the width it was last
    // given.
    EXPECT_TRUE(IsAt(footer, {0, 0, 210, 60}));
}

TEST_F(UiLayout, AWrappedLabelMakesItsColumnTaller)
{
    const Node panel = root.Column().Width(300).At(Anchor::Center);
    const Ref<Label> label = panel.Label("Short");
    Frames();
    const float oneLine = panel.Transform().Height();

    label->SetText("A much longer text that needs several lines");
    Frames();
    EXPECT_GT(panel.Transform().Height(), 1.9f * oneLine);
    EXPECT_FALSE(label->Lines().Overflows());
}

TEST_F(UiLayout, RebuildNowReachesInactiveObjects)
{
    const Node row = root.Row().At(Anchor::Center).Hidden();
    row.Gap(70);
    Layout::RebuildNow(row.Transform());
    EXPECT_EQ(row.Transform().Width(), 70);
}

TEST_F(UiLayout, ABackgroundCoversItsParent)
{
    const Node background = root.Child().With<AspectFitter>(AspectMode::CoverParent, 1.0f);
    // A square that covers 1080 by 1920 needs sides of 1920, and so sticks out by 420 at the left
    // and right.
    EXPECT_TRUE(IsAt(background, {-420, 0, 1920, 1920}));
}

TEST_F(UiLayout, AStillScreenChangesNothing)
{
    // An odd size gives a scale that is not round, so a layout that kept correcting its own
    // rounding would show up as a new revision.
    Screen::SetSize({541, 977});
    const Scroller pages = root.Pages(1);
    pages.content.Child();
    const Scroller list = pages.content.ScrollColumn({.spacing = 7});
    for (int row = 0; row < 30; ++row)
        list.content.Row().Height(101).Label("Row").Grow();
    Frames(3);

    const auto revision = World::Revision();
    Frames(10);
    EXPECT_EQ(World::Revision(), revision);
}

}
}
