#include "ui_fixture.h"

#include "engine/render/atlas.h"
#include "engine/render/painted_ahead.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "runtime/jobs.h"
#include "support/counted_picture.h"

#include <memory>
#include <vector>

namespace Tumbletile::Ui
{
namespace
{

constexpr float Side = 200;

/// A panel of its own canvas, closed and faded out, as under a splash screen.
struct ClosedPanel
{
    Node node;
    Ref<Canvas> canvas;
    std::vector<std::shared_ptr<CountedPicture>> pictures;

    ClosedPanel(const Node& parent, std::vector<bool> anyThread)
    {
        node = parent.Child("Panel").Fill().With<Canvas>().Opacity(0);
        canvas = node;
        canvas->SetEnabled(false);
        for (std::size_t index = 0; index < anyThread.size(); ++index)
        {
            pictures.push_back(std::make_shared<CountedPicture>(anyThread[index]));
            node.Icon(Sprite(pictures.back()), Side).At(Anchor::BottomLeft, {Side * static_cast<float>(index), 0});
        }
    }

    void Open() const
    {
        canvas->SetEnabled(true);
        node.Get<CanvasGroup>()->SetAlpha(1);
    }
};

/// Whether the picture painted ahead at the size that its icon shows it is still kept, for a frame to take.
bool IsKept(const std::shared_ptr<CountedPicture>& picture)
{
    Atlas atlas;
    atlas.Place(picture, Vector2::One() * Side, false);
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    return PaintedAhead::Take(uploads.at(0)).has_value();
}

class CanvasAhead : public UiFixture
{
protected:
    CanvasAhead() { PaintedAhead::SetEnabled(true); }
};

}

TEST_F(CanvasAhead, PaintsAClosedPanelAheadShowingNothingAndItsFrameTakesThePictures)
{
    const ClosedPanel panel(root, {true, false});
    Frames();
    const Bitmap closed = CaptureScreen();

    panel.canvas->PaintAhead();
    EXPECT_EQ(panel.pictures[1]->paintings, 1) << "the letters are painted before it returns";
    Jobs::Settle();
    EXPECT_EQ(panel.pictures[0]->paintings, 1);
    Frames();
    EXPECT_TRUE(CaptureScreen() == closed) << "painting ahead showed the panel";

    panel.Open();
    Frames();
    const Bitmap open = CaptureScreen();
    EXPECT_EQ(panel.pictures[0]->paintings, 1) << "the drawing was painted again";
    EXPECT_EQ(panel.pictures[1]->paintings, 1) << "the letters were painted again";
    EXPECT_FALSE(open == closed);
}

TEST_F(CanvasAhead, LetsGoOfWhatItsFramesDoNotTake)
{
    // Shown a second, a panel has taken what it shows; one never opened lets go after five; one that goes, at once.
    const ClosedPanel shown(root, {true, true});
    const ClosedPanel unshown(root, {true, true});
    const ClosedPanel gone(root, {true});
    for (const ClosedPanel* panel : {&shown, &unshown, &gone})
        panel->canvas->PaintAhead();
    Jobs::Settle();
    gone.node->Destroy();
    // No frame is painted, so nothing is taken.
    shown.Open();
    Frames();
    EXPECT_FALSE(IsKept(gone.pictures[0]));

    RunFor(0.9f);
    EXPECT_TRUE(IsKept(shown.pictures[0]));
    RunFor(0.2f);
    EXPECT_FALSE(IsKept(shown.pictures[1]));

    RunFor(3.7f);
    EXPECT_TRUE(IsKept(unshown.pictures[0]));
    RunFor(0.3f);
    EXPECT_FALSE(IsKept(unshown.pictures[1]));
}

TEST_F(CanvasAhead, PaintsTheInactiveObjectsItIsGivenAsIfActiveAndTheFrameThatTurnsOneOnTakesIt)
{
    // As a column's buttons, of which the panel's opening turns some on: two may show, the third is not named.
    const ClosedPanel panel(root, {true, false, true});
    std::vector<SceneObject*> icons;
    for (const auto& child : panel.node->ChildList())
    {
        child->SetActive(false);
        icons.push_back(child.get());
    }
    const std::vector<SceneObject*> mayShow = {icons[0], icons[1]};
    panel.canvas->PaintAhead(mayShow);
    Jobs::Settle();
    EXPECT_EQ(panel.pictures[0]->paintings, 1);
    EXPECT_EQ(panel.pictures[1]->paintings, 1);
    EXPECT_EQ(panel.pictures[2]->paintings, 0) << "an inactive object not named was painted";
    EXPECT_FALSE(icons[0]->ActiveSelf());

    icons[1]->SetActive(true);
    panel.Open();
    Frames();
    EXPECT_EQ(panel.pictures[1]->paintings, 1) << "the letters were painted again";
    icons[0]->SetActive(true);
    Frames();
    EXPECT_EQ(panel.pictures[0]->paintings, 1) << "the drawing was painted again";
}

TEST_F(CanvasAhead, PaintsNothingAheadWithoutAWindow)
{
    PaintedAhead::SetEnabled(false);
    const ClosedPanel panel(root, {true, false});
    panel.canvas->PaintAhead();
    Jobs::Settle();
    EXPECT_EQ(panel.pictures[0]->paintings + panel.pictures[1]->paintings, 0);
}

}
