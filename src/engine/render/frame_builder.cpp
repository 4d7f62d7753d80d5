/*
 * Draws what each active camera sees, then the overlays, into one list that is reused from frame
 * to frame.
 */
#include "engine/render/frame_builder.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "runtime/uncaught.h"

namespace Tumbletile
{

namespace
{

void Draw(DrawList& list, const Matrix& view, const PaintedRenderer& painted)
{
    // Must come before the transform, which it resets.
    list.SetView(view);
    list.SetTransform(painted.localToWorld);
    // A draw that fails midway may leave clips pushed, which would cut off the renderers after it;
    // the shapes it had added stay.
    if (!Guarded([&] { painted.renderer->Draw(list); }))
        list.PopAllClips();
}

}

const DrawList& FrameBuilder::Build()
{
    _atlas.FitScreen(Screen::Size().y);
    _atlas.BeginFrame();
    _list.Begin(Screen::Size());
    const std::vector<Camera*> cameras = Camera::Active();
    _cameras.assign(cameras.begin(), cameras.end());
    _order.Find(_cameras);
    for (std::size_t index = 0; index < _cameras.size(); ++index)
    {
        // A camera with a background drops the shapes of the cameras before it; one without draws
        // over them.
        if (const std::optional<Color> background = _cameras[index]->Background())
        {
            _list.Begin(Screen::Size());
            _list.SetBackground(*background);
        }
        const Matrix view = _cameras[index]->WorldToScreen();
        for (const int seen : _order.OfCamera(index))
            Draw(_list, view, _order.Seen()[seen]);
    }
    // With the identity as view, an overlay's world units are screen pixels.
    for (const PaintedRenderer& overlay : _order.Overlays())
        Draw(_list, Matrix::Identity(), overlay);
    return _list;
}

}
