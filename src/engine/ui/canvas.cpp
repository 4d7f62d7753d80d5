#include "engine/ui/canvas.h"

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painted_ahead.h"
#include "engine/render/screen.h"
#include "engine/render/visible_change.h"
#include "engine/scene/waits.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "runtime/uncaught.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Tumbletile::Ui
{
namespace
{

/// How many times a canvas has been moved to another parent, or one above it has.
std::uint64_t& CanvasMoves()
{
    static std::uint64_t moves = 1;
    return moves;
}

auto PaintingKey(const Canvas* canvas)
{
    if (canvas->IsOverlay())
        return std::tuple(true, 0.0f, SortKey{.order = canvas->SortingOrder()});
    return std::tuple(false, canvas->WorldCamera()->Depth(), canvas->GetSortKey());
}

/// A canvas shown a second has taken what was painted ahead for it; one not enabled within five will show another
/// state, if any.
constexpr double PaintedAheadShownSeconds = 1;
constexpr double PaintedAheadUnshownSeconds = 5;

void DrawObject(DrawList& list, const SceneObject& object, const Inherited& inherited)
{
    if (inherited.alpha <= 0)
        return;
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
        list.SetTransform(object.LocalToWorld());
        list.PushScreenClip(inherited.clip);
        const Color tint = graphic.Tint() * Color::White().WithAlpha(inherited.alpha);
        graphic.Draw(list, {.tint = tint, .grey = inherited.grey || graphic.IsGrey()});
        list.PopClip();
    });
}

/// Lets go of a batch painted ahead as it goes, also when its routine is stopped.
class PaintedAheadHold
{
public:
    explicit PaintedAheadHold(std::uint64_t batch) : _batch(batch) {}
    PaintedAheadHold(const PaintedAheadHold&) = delete;
    PaintedAheadHold& operator=(const PaintedAheadHold&) = delete;
    ~PaintedAheadHold() { PaintedAhead::Forget(_batch); }

private:
    std::uint64_t _batch;
};

}

std::vector<Canvas*> Canvas::InPaintingOrder()
{
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : InstanceList<Canvas>::All())
    {
        if (canvas->IsAlive() && canvas->IsActiveAndEnabled() && canvas->IsPaintedByItself())
            canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, PaintingKey);
    return canvases;
}

void Canvas::FitAllToScreen()
{
    // A fit reads only what changes the world's revision when it changes, and the screen's size, so a still screen
    // needs none. A fit that changes something is made once more in the next frame, for a canvas below one that moved.
    using Inputs = std::tuple<std::uint64_t, std::uint64_t, Vector2>;
    static Inputs fitted;
    const auto inputs = [] { return Inputs(World::Revision(), CanvasMoves(), Screen::Size()); };
    const Inputs before = inputs();
    if (before == fitted)
        return;
    for (Canvas* canvas : InstanceList<Canvas>::All())
    {
        if (canvas->IsAlive() && canvas->Owner())
            canvas->FitToScreen();
    }
    fitted = inputs() == before ? before : Inputs();
}

RectTransform& Canvas::Transform() const
{
    return RectTransform::Of(*Owner());
}

Canvas* Canvas::Parent() const
{
    // A component that comes or goes changes the world's revision; a move of an object that is not active does not,
    // but tells each canvas below it.
    const std::pair<std::uint64_t, std::uint64_t> now = {World::Revision(), CanvasMoves()};
    if (_parentFoundAt != now)
    {
        const auto parent = Owner()->Parent();
        _parent = parent ? parent->GetInParent<Canvas>().Get() : nullptr;
        _parentFoundAt = now;
    }
    return _parent;
}

void Canvas::OnParentChanged([[maybe_unused]] bool keptWorldPose)
{
    ++CanvasMoves();
}

Canvas& Canvas::Root()
{
    Canvas* parent = Parent();
    return parent ? parent->Root() : *this;
}

const Canvas& Canvas::Root() const
{
    Canvas* parent = Parent();
    return parent ? parent->Root() : *this;
}

bool Canvas::IsShown() const
{
    const Canvas* parent = Parent();
    return Enabled() && (!parent || parent->IsShown());
}

bool Canvas::IsPaintedByItself() const
{
    return (_overrideSorting || IsRoot()) && IsShown();
}

void Canvas::SetMode(RenderMode mode)
{
    if (ChangeVisible(_mode, mode))
        FitToScreen();
}

void Canvas::SetWorldCamera(Ref<Camera> camera)
{
    if (ChangeVisible(_camera, camera))
        FitToScreen();
}

void Canvas::SetPlaneDistance(float distance)
{
    if (ChangeVisible(_planeDistance, distance))
        FitToScreen();
}

void Canvas::SetOverrideSorting(bool overrides)
{
    ChangeVisible(_overrideSorting, overrides);
}

float Canvas::ScaleFactor() const
{
    const auto* scaler = FindEnabled<CanvasScaler>(*Root().Owner());
    return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

Rect Canvas::PixelRect() const
{
    return Rect::FromMinMax({}, Screen::Size());
}

Matrix Canvas::WorldToScreen() const
{
    return IsOverlay() ? Matrix::Identity() : WorldCamera()->WorldToScreen();
}

void Canvas::FitToScreen()
{
    const float factor = IsRoot() ? ScaleFactor() : 0;
    if (factor <= 0)
        return;
    SceneObject& object = *Owner();
    RectTransform& rect = Transform();
    rect.SetAnchors(Anchor::Center, Anchor::Center);
    rect.SetPivot(Anchor::Center);
    rect.SetSize(Screen::Size() / factor);

    const bool isOverlay = IsOverlay();
    const Vector2 middle = Screen::Size() / 2;
    const float scale = isOverlay ? factor : factor / _camera->PixelsPerUnit();
    const float parentScale = object.Parent() ? object.Parent()->WorldScale().x : 1;
    object.SetPosition(isOverlay ? Vector3(middle) : _camera->ScreenToWorldPoint({middle, _planeDistance}));
    object.SetLocalScale(parentScale == 0 ? scale : scale / parentScale);
}

void Canvas::PaintAhead(std::span<SceneObject* const> mayShow)
{
    // An inactive object is not laid out, and its routines stop at once.
    if (!PaintedAhead::IsEnabled() || !Owner()->ActiveInHierarchy())
        return;
    if (const auto before = std::exchange(_paintedAhead, std::nullopt))
        PaintedAhead::Forget(*before);
    Layout::Flush();
    std::vector<const SceneObject*> asIfActive;
    for (SceneObject* object : mayShow)
    {
        if (object && !object->ActiveSelf())
        {
            Layout::RebuildNow(RectTransform::Of(*object));
            asIfActive.push_back(object);
        }
    }
    Atlas atlas;
    atlas.FitScreen(Screen::Size().y);
    atlas.BeginFrame();
    DrawList list(atlas);
    list.Begin(Screen::Size());
    list.SetView(WorldToScreen());
    // As it will show once its panel has faded in: a group faded out now counts as faded in.
    WalkCanvas(
        *this,
        [&](SceneObject& object, Inherited inherited) {
            inherited.alpha = 1;
            if (!Guarded([&] { DrawObject(list, object, inherited); }))
                list.PopAllClips();
        },
        asIfActive);
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    if (uploads.empty())
        return;
    const PaintedAhead::Batch batch = PaintedAhead::Start(uploads, PaintedAhead::FontPictures::PaintHere);
    _paintedAhead = batch;
    StartRoutine(LetGoOfPaintedAhead(batch, IsShown() ? PaintedAheadShownSeconds : PaintedAheadUnshownSeconds));
}

Task<> Canvas::LetGoOfPaintedAhead(std::uint64_t batch, double seconds)
{
    const PaintedAheadHold hold{batch};
    co_await DelayRealtime(seconds);
    if (_paintedAhead == batch)
        _paintedAhead.reset();
}

void Canvas::Draw(DrawList& list)
{
    if (IsPaintedByItself())
        WalkCanvas(*this,
                   [&](SceneObject& object, const Inherited& inherited) { DrawObject(list, object, inherited); });
}

bool Canvas::IsOverlay() const
{
    const Canvas& root = Root();
    return root._mode == RenderMode::Overlay || !root._camera;
}

bool Canvas::IsSeenBy(const Camera& camera) const
{
    return WorldCamera().Get() == &camera;
}

void Canvas::OnAttach()
{
    Pointer::Install();
    if (Owner()->Layer() == Layers::Default)
        Owner()->SetLayer(Layers::UI);
    Layout::MarkDirty(Transform());
    FitToScreen();
}

void Canvas::OnEnable()
{
    World::MarkChanged();
    if (_paintedAhead)
        StartRoutine(LetGoOfPaintedAhead(*_paintedAhead, PaintedAheadShownSeconds));
}

void Canvas::OnDisable()
{
    World::MarkChanged();
}

}
