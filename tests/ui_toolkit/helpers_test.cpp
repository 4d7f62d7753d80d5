/*
 * Exercises small interface helpers one by one: object pooling, dragged buttons, adaptive grids,
 * toggles, animations, picture loading, curved text and the back key. Most tests build nodes on
 * the fixture's canvas, run some frames so that components start and layouts settle, and then read
 * positions, colours or texts. Input goes through simulated taps, drags and key presses, so the
 * event path is tested along with the helper. Back key listeners are registered outside the
 * canvas, which makes their order and removal matter.
 */
#include "engine/input/key.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/node.h"
#include "platform/localization/localization_controller.h"
#include "support/engine_test.h"
#include "ui_toolkit/helpers/button_with_text.h"
#include "ui_toolkit/helpers/camera_references_holder.h"
#include "ui_toolkit/helpers/circular_rich_text.h"
#include "ui_toolkit/helpers/coded_shine.h"
#include "ui_toolkit/helpers/draggable_button.h"
#include "ui_toolkit/helpers/flexible_columns_grid_layout_adapter.h"
#include "ui_toolkit/helpers/force_update_layout_on_localization_update.h"
#include "ui_toolkit/helpers/image_helper.h"
#include "ui_toolkit/helpers/ios_only.h"
#include "ui_toolkit/helpers/lazy_disable_layout_group.h"
#include "ui_toolkit/helpers/multi_image_button.h"
#include "ui_toolkit/helpers/narrow_screen_grid_layout_adapter.h"
#include "ui_toolkit/helpers/pointer_down_handler.h"
#include "ui_toolkit/helpers/rect_helpers.h"
#include "ui_toolkit/helpers/rotate_image_for_ever.h"
#include "ui_toolkit/helpers/streaming_assets_background_loader.h"
#include "ui_toolkit/helpers/switch_toggle.h"
#include "ui_toolkit/helpers/texture_2d_helper.h"
#include "ui_toolkit/helpers/ui_animation.h"
#include "ui_toolkit/helpers/ui_toggle_graphic.h"
#include "ui_toolkit/modals/back_button_controller.h"
#include "ui_toolkit/modals/modal_template.h"
#include "ui_toolkit/pool/pool_manager.h"

#include <numbers>

namespace Tumbletile
{

namespace
{

class HelpersTest : public EngineTest
{
protected:
    Ui::Node canvas = Ui::Node::Canvas("Canvas");
};

TEST_F(HelpersTest, APoolReusesEachCopyOnceAndSurvivesLosingOne)
{
    const PooledTemplate<Ui::Image> spark("Spark",
                                          [](Ui::Node parent) -> Ref<Ui::Image> { return parent.Block({}).Size(50); });
    const auto first = PoolManager::InstantiatePooledObject(spark, canvas);
    // This copy is destroyed while it is handed out, so the pool still has to cope with it when
    // ReturnAll runs.
    PoolManager::InstantiatePooledObject(spark, canvas)->Owner()->DestroyNow();
    first->Transform().SetSizeDelta({9, 9});
    PoolManager::Return(first);
    // The first copy is already back when ReturnAll runs. It must not be stored a second time, or
    // the next two requests would both receive it, which the comparison with second further down
    // would catch.
    PoolManager::ReturnAll(spark);
    EXPECT_EQ(canvas->ChildCount(), 0);
    EXPECT_FALSE(first->Owner()->ActiveSelf()) << "a free copy is put away";

    EXPECT_EQ(PoolManager::InstantiatePooledObject(spark, canvas), first);
    EXPECT_TRUE(first->Owner()->ActiveSelf()) << "a copy handed out again shows";
    // The size of 9 set before the return is gone: a copy is handed out with the size of 50 that
    // its template gave it.
    EXPECT_EQ(first->Transform().SizeDelta(), (Vector2{50, 50}));
    const auto second = PoolManager::InstantiatePooledObject(spark, canvas);
    EXPECT_NE(second, first);

    // The copy that waited longest goes out first, placed afresh.
    first->Transform().SetAnchoredPosition({30, 40});
    first->Owner()->SetLocalScale(2);
    PoolManager::Return(first);
    PoolManager::Return(second);
    EXPECT_EQ(PoolManager::InstantiatePooledObject(spark, canvas), first);
    EXPECT_EQ(first->Transform().AnchoredPosition(), Vector2());
    EXPECT_EQ(first->Owner()->LocalScale(), Vector3(1, 1, 1));

    const Ref<SceneObject> stranger = canvas.Child();
    // An object that came from no pool is not kept for later use but marked for destruction.
    PoolManager::Return(stranger);
    EXPECT_TRUE(stranger->IsDestroyPending());

    const Ref<SceneObject> plain = canvas.Child();
    const auto group = TryGetSpecifiedComponent<Ui::CanvasGroup>(plain);
    EXPECT_EQ(TryGetSpecifiedComponent<Ui::CanvasGroup>(plain), group) << "added once";
    EXPECT_EQ(ToSceneObject(group), plain);
    EXPECT_ANY_THROW(ToSceneObject(Ref<Ui::CanvasGroup>()));
}

TEST_F(HelpersTest, ADraggedButtonStaysOnTheScreenAndIsNotClicked)
{
    const Ui::Node button = canvas.Button("Float").Size(200).At(Ui::Anchor::Center);
    int clicks = 0;
    button.Add<DraggableButton>(button)->SetOnClick([&] { ++clicks; });
    RunFrames();
    // The drag starts at the middle of the screen, where the button is. Following the pointer to
    // (1, 1) would push half of its 200 units off the screen, so the left edge has to stop at 0.
    Drag({270, 480}, {1, 1});
    EXPECT_NEAR(button.Transform().ScreenRect().x, 0, 0.1);
    Drag(button.Transform().ScreenRect().Center(), {535, 955});
    EXPECT_NEAR(button.Transform().ScreenRect().XMax(), Screen::Width(), 0.1);
    EXPECT_NEAR(button.Transform().ScreenRect().YMax(), Screen::Height(), 0.1);
    Tap("Float");
    // Both drags began and ended with a press and a release on the button, yet only the plain tap
    // counts as a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(HelpersTest, GridsAdaptToTheirRoomAndToTheScreen)
{
    const Ui::GridOptions options = {.cell = {200, 200}, .spacing = {10, 10}, .padding = Ui::Insets::All(20)};
    const Ref<Ui::GridLayout> flexible = canvas.Grid(options).Width(1000).With<FlexibleColumnsGridLayoutAdapter>(0, 9);
    using Config = NarrowScreenGridLayoutAdapter::Config;
    const Ref<Ui::GridLayout> narrow =
        canvas.Grid(options).With<NarrowScreenGridLayoutAdapter>(Config{{9, 9}, {}}, Config{{5, 5}, {}});
    RunFrames(2);
    // 1000 less two paddings of 20 leaves 960. Four cells with three gaps need 830 and five with
    // four gaps need 1040, so four fit.
    EXPECT_EQ(flexible->Options().columns, 4);
    EXPECT_EQ(narrow->Options().cell.x, 9);

    // Both paddings take room: 820 leaves three cells of 210.
    flexible->Transform().SetWidth(860);
    RunFrames(2);
    EXPECT_EQ(flexible->Options().columns, 3);

    // After the paddings only 10 units remain, less than one cell, but the column count must not
    // fall to zero.
    flexible->Transform().SetWidth(50);
    // At 1080 by 2040 the width is about 0.53 of the height, and the adapter switches to its
    // second config, whose cells are 5 wide.
    Screen::SetSize({1080, 2040});
    RunFrames(2);
    EXPECT_EQ(flexible->Options().columns, 1);
    EXPECT_EQ(narrow->Options().cell.x, 5);
}

TEST_F(HelpersTest, ALazyGroupArrangesItsChildrenAndThenLetsGo)
{
    const Ui::Node row = canvas.Row().With<LazyDisableLayoutGroup>();
    row.Gap(100);
    const Ui::Node second = row.Gap(100);
    RunFrames(4);
    // Two children of 100 form a centred row of 200, so their middles lie at -50 and 50. The group
    // has to stay enabled long enough to place them before it switches itself off.
    EXPECT_FLOAT_EQ(second->LocalPosition().x, 50);
    EXPECT_FALSE(row.Get<Ui::LayoutGroup>()->Enabled());
}

TEST_F(HelpersTest, AButtonFlipsAToggleWhichSwapsItsGraphics)
{
    const Ref<Ui::Graphic> off = canvas.Icon({});
    const Ref<Ui::Graphic> on = canvas.Icon({});
    const Ref<Ui::Toggle> toggle = canvas.Child().With<Ui::Toggle>().With<UIToggleGraphic>(on);
    // The target graphic shows while the toggle is off and the graphic given to UIToggleGraphic
    // while it is on, so one tap has to swap the two.
    toggle->SetTargetGraphic(off);
    const Ref<Ui::Button> button =
        canvas.Child("Flip").With<MultiImageButton>(std::vector{on}).With<SwitchToggle>(toggle);
    RunFrames();
    EXPECT_FALSE(on->Enabled());
    Tap("Flip");
    EXPECT_TRUE(on->Enabled() && !off->Enabled());
    button->SetInteractable(false);
    RunSeconds(0.2);
    // The graphic belongs to the toggle, but it is also in the button's list, so it takes on the
    // button's disabled colour. The wait before gives the tint time to arrive.
    EXPECT_EQ(on->Tint(), button->Colors().disabled);
}

TEST_F(HelpersTest, TheShineSweepsAndPauses)
{
    const Ui::Node frame = canvas.Child().Size(200);
    const Ui::Node shine = frame.Child().Size(20);
    frame.Add<CodedShine>({.shineRectTransform = shine, .shineLoops = 2});
    // Samples are taken at 0.5, 1.5, 2.5 and 3.5 seconds. A sweep lasts one second and passes the
    // middle halfway, so two loops give 0 twice. In the third second the shine rests at -150,
    // outside the frame's left edge at -100, and then the sweeps begin again.
    for (const float x : {0.0f, 0.0f, -150.0f, 0.0f})
    {
        RunSeconds(0.5);
        EXPECT_NEAR(shine.Transform().AnchoredPosition().x, x, 15);
        RunSeconds(0.5);
    }
}

TEST_F(HelpersTest, APanelSlidesInFromTheLeftAndOutToTheLeft)
{
    Ui::RectTransform& panel = canvas.Child().Size(300, 400).Transform();
    UiAnimation::AnimateHorizontalPanel(panel, true);
    // The panel jumps to its start, one panel width to the left, within the call itself. Waiting
    // for the next frame would show it in place for a moment before it slides in.
    EXPECT_EQ(panel.AnchoredPosition().x, -300);
    // The way out is asked for before the way in has moved at all, so the later call has to win
    // over the animation already started.
    UiAnimation::AnimateHorizontalPanel(panel, false);
    RunSeconds(0.6);
    EXPECT_EQ(panel.AnchoredPosition().x, -300);
    // Measured between middles, the hidden place is half the parent's height plus half the panel's
    // below the centre: 500 + 200 = 700.
    EXPECT_EQ(UiAnimation::GetPanelHiddenBottomPositionY(canvas.Child().Size(1000).Transform(), panel), -700);
}

TEST_F(HelpersTest, PicturesAreFittedScaledAndPatched)
{
    const Ref<Ui::Image> image = canvas.Icon(Sprite::FromBitmap(Bitmap::Blank({200, 100})), 1);
    ImageHelper::FitAspectRatioInsideAnotherRect(*image, canvas.Child().Size(100).Transform());
    // The width is the tighter side: 200 has to shrink to 100, and the same factor of a half turns
    // the height of 100 into 50.
    EXPECT_EQ(image->Transform().Size(), (Vector2{100, 50}));

    Bitmap scaled = Texture2DHelper::ScaleTexture({2, 1, {0, 200}}, 4, 2);
    Texture2DHelper::ReplaceTexturePart(scaled, {1, 1, {7}}, 3, 0);
    // Across four columns the two source pixels are read at 0, 0.5, 1 and 1.5, which blends to 0,
    // 100 and 200 and then repeats the last pixel. The patch at column 3, row 0 changes the final
    // entry, so rows count from the bottom while the pixels are stored from the top.
    EXPECT_EQ(scaled.pixels, (Bitmap::Pixels{0, 100, 200, 200, 0, 100, 200, 7}));
    // Column 4 is just past the last of the four columns, so the patch is refused and not clipped.
    EXPECT_THROW(Texture2DHelper::ReplaceTexturePart(scaled, {1, 1, {7}}, 4, 0), ArgumentOutOfRangeException);
    EXPECT_FALSE(LocalAssetsBackgroundLoader::GetTextureFromPath("config/settings.json"));
}

TEST_F(HelpersTest, APressIsReportedBeforeItsClick)
{
    std::string heard;
    const Ui::Node node = canvas.Block({}).Named("Press").Size(200).At(Ui::Anchor::Center);
    node.Add<PointerDownHandler>()->PointerDowned.Add([&] { heard += "down "; });
    const auto button = node.Add<ButtonWithText>(node.Child().Add<Ui::Label>());
    button->Txt()->SetText("click");
    // The label is read when the click arrives, so the result shows both the order of the two
    // events and that Txt returns the label the button was built with.
    button->OnClick.Add([&] { heard += button->Txt()->Text(); });
    Tap("Press");
    EXPECT_EQ(heard, "down click");
}

TEST_F(HelpersTest, AnImageTurnsAtItsSpeed)
{
    const Ui::Node wheel = canvas.Block({}).With<RotateImageForEver>(60.0f);
    RunSeconds(0.5);
    wheel.Get<RotateImageForEver>()->SetRotationSpeed(-20);
    RunSeconds(0.5);
    // Half a second at 60 degrees turns the wheel by 30, and half a second at -20 takes 10 back. A
    // new speed carries on from the current angle.
    EXPECT_NEAR(wheel->LocalEulerAngles().z, 20, 2);
}

TEST_F(HelpersTest, ALayoutThatIsGoneIsNotRebuiltAfterALanguageChange)
{
    const Ui::Node row = canvas.Row().With<ForceUpdateLayoutOnLocalizationUpdate>();
    RunFrames(2);
    LocalizationController::OnLocalizationUpdateEvent().Invoke();
    // The row goes away after the event but before another frame runs. A rebuild put off until
    // then has to notice this, or its exception would turn up among the uncaught ones.
    row->DestroyNow();
    RunFrames(2);
    EXPECT_TRUE(TakeUncaught().empty());
}

TEST_F(HelpersTest, ACanvasTakesTheScenesCamera)
{
    const auto camera = SceneObject::Create("Board")->Add<Camera>();
    // The component that wants the camera is added before the holder that knows it, so the camera
    // has to be found whichever of the two comes first.
    canvas.Add<SetMainCameraToCanvas>(canvas);
    canvas.Add<CameraReferencesHolder>({.mainCamera = camera});
    RunFrames();
    EXPECT_EQ(canvas.Get<Ui::Canvas>()->WorldCamera(), camera);
}

TEST_F(HelpersTest, ACopiedRectangleCoversItsSource)
{
    const Ui::RectTransform& source = canvas.Child().Fill({.left = 10, .top = 300}).Transform();
    Ui::RectTransform& copy = canvas.Child().Size(5).Transform();
    CopyFrom(copy, source);
    // One rectangle stretches with its parent and the other has a fixed size, so copying the size
    // alone would not make them match. Comparing on the screen covers anchors, offsets and
    // position together.
    EXPECT_EQ(copy.ScreenRect(), source.ScreenRect());
}

TEST_F(HelpersTest, AFullScreenModalClosesOnTheBackKeyEvenWhenAListenerFails)
{
    const ModalFrame frame = BuildModalFrame(canvas, "Window");
    const auto window = frame.root.Add<BaseFullScreenModal>(frame.setup);
    window->Show();
    RunSeconds(0.3);
    // The exception is thrown while the key press is being handled. It must not keep the window
    // from receiving the same press and hiding.
    BackButtonController::OnBackButtonPressedEvent().Add([] { throw Exception("A listener has failed."); });
    PressKey(Key::Escape);
    RunSeconds(0.3);
    EXPECT_EQ(window->Visibility(), VisibilityState::Hidden);
}

TEST_F(HelpersTest, TheBackKeyPassesOverAListenerThatIsGone)
{
    struct Listener : Component, IBackButtonListener
    {
        explicit Listener(int& presses) : presses(presses) {}
        void OnBackButtonPressed() override { ++presses; }
        // The counter lives in the test and not in the component, so it can still be read after
        // the component has been destroyed.
        int& presses;
    };
    int below = 0;
    int gone = 0;
    const auto first = canvas.Child("Below").Object()->Add<Listener>(below);
    const auto second = canvas.Child("Gone").Object()->Add<Listener>(gone);
    BackButtonController::Register(first.Get());
    BackButtonController::Register(second.Get());
    // The listener on top is destroyed without being unregistered. The key press has to skip it
    // and reach the one registered earlier.
    second->Owner()->DestroyNow();
    PressKey(Key::Escape);
    EXPECT_EQ(below, 1);
    // The registry is reached through static calls and holds a plain pointer, so the listener is
    // taken out before its component goes away with the scene.
    BackButtonController::Unregister(first.Get());
}

TEST_F(HelpersTest, WhatOnlyIosHasStaysAway)
{
    const Ui::Node button = canvas.Button("Tracking").With<AtTrackingPopupButton>();
    // The button is built active and has to switch itself off by the end of the first frame.
    RunFrames();
    EXPECT_FALSE(button->ActiveSelf());
    AlternateIosAppIconManager::SetAlternateIconName("winter");
    EXPECT_EQ(AlternateIosAppIconManager::AlternateIconName(), "");
}

// The line's circle has the radius plus lineBottom, and the distance along the line becomes an arc
// on it. With radius 10 and lineBottom -4 the circle measures 6, so an x of 3π is a quarter turn:
// the letter lands at (6, 0), turned by -90 degrees. The height of the anchor drops out, which the
// cases with y at 3 and -2 show.
TEST(CircularRichText, TheBaselineRunsOnTheRadiusPlusTheLinesLowestPoint)
{
    constexpr float pi = std::numbers::pi_v<float>;
    struct Case
    {
        float lineBottom;
        Vector2 anchor;
        /// Where the middle of the letter's baseline lands, and its turn.
        Vector2 place;
        float degrees;
    };
    for (const auto& [lineBottom, anchor, place, degrees] : std::vector<Case>{
             {0, {0, 0}, {0, 10}, 0},
             {0, {5 * pi, 0}, {10, 0}, -90},
             // The baseline above the line's lowest point does not widen the circle.
             {0, {0, 3}, {0, 10}, 0},
             {0, {5 * pi, 3}, {10, 0}, -90},
             {-4, {0, 0}, {0, 6}, 0},
             {-4, {3 * pi, -2}, {6, 0}, -90},
         })
    {
        const GlyphPose pose = CircularRichText::PoseOnCircle(10, lineBottom, anchor);
        // The pose holds a shift from the letter's flat place and not a position, so the anchor is
        // added before comparing.
        EXPECT_NEAR((anchor + pose.offset - place).Length(), 0, 1e-4)
            << lineBottom << " " << anchor.x << " " << anchor.y;
        EXPECT_NEAR(pose.degrees, degrees, 1e-3) << lineBottom << " " << anchor.x << " " << anchor.y;
    }
}

TEST_F(HelpersTest, ACurvedLabelRunsEachLineOnTheRadiusPlusTheLinesLowestPoint)
{
    const Ui::Node node = canvas.Child().Size(600, 400);
    const auto label = node.Add<Ui::Label>("Round\nabout");
    const auto curve = node.Add<CircularRichText>(200.0f);
    RunFrames();
    const TextLayout& lines = label->Lines();
    const auto radiusAt = [&](int character) {
        // The middle of the letter's baseline, which lies above the lowest point of its line.
        const Rect line = lines.CharacterRect(character);
        const Vector2 anchor = {line.Center().x, line.y + line.height / 3};
        // The circle's centre is the label's origin, so the length of the shifted anchor is the
        // radius on which the letter really sits.
        return (anchor + label->Placer()(character, anchor).offset).Length();
    };
    const float firstBottom = lines.CharacterRect(0).y;
    const float secondBottom = lines.CharacterRect(lines.CharacterCount() - 1).y;
    // Without two different line bottoms, the radius checks could not tell one line's circle from
    // the other's.
    ASSERT_LT(secondBottom, firstBottom);
    EXPECT_NEAR(radiusAt(0), 200 + firstBottom, 0.01f);
    EXPECT_NEAR(radiusAt(lines.CharacterCount() - 1), 200 + secondBottom, 0.01f);

    // No frame runs before the next check, so the new radius has to reach the label's placer at
    // once.
    curve->SetRadius(300);
    EXPECT_NEAR(radiusAt(0), 300 + firstBottom, 0.01f);
    curve->SetEnabled(false);
    EXPECT_FALSE(label->Placer()) << "the letters stand straight again";
}

TEST_F(HelpersTest, TheEventPicturesAreReadFromTheirFiles)
{
    Sprite picture;
    for (const char* path :
         {"jigsawImages/1.jpg", "jigsawImages/12.jpg", "puzzle_sales_bg/1.jpg", "puzzle_sales_bg/52.jpg"})
    {
        EXPECT_TRUE(StreamingAssetsBackgroundLoader::GetTextureFromPath(path, picture)) << path;
        EXPECT_EQ(picture.Size(), Vector2(1024, 1024)) << path;
    }
    EXPECT_FALSE(StreamingAssetsBackgroundLoader::GetTextureFromPath("jigsawImages/13.jpg", picture));
    // The picture still held the last file read in the loop. A failed read has to empty it, or a
    // caller would go on showing the earlier picture.
    EXPECT_FALSE(picture);
    EXPECT_FALSE(StreamingAssetsBackgroundLoader::GetTextureFromPath("../prefs.db", picture));
}

}

}
