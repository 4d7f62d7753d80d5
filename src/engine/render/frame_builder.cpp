#include "engine/render/frame_builder.h"

#include "engine/render/camera.h"
#include "engine/render/painting_order.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "runtime/uncaught.h"

namespace Tumbletile
{

namespace
{

void DrawAll(DrawList& list, const Matrix& view, const std::vector<Renderer*>& renderers)
{
    for (Renderer* renderer : renderers)
    {
        list.SetView(view);
        list.SetTransform(renderer->Owner()->LocalToWorld());
        if (!Guarded([&] { renderer->Draw(list); }))
            list.PopAllClips();
    }
}

}

const DrawList& FrameBuilder::Build()
{
    _atlas.FitScreen(Screen::Size().y);
    _atlas.BeginFrame();
    _list.Begin(Screen::Size());
    for (const Camera* camera : Camera::Active())
    {
        if (const std::optional<Color> background = camera->Background())
        {
            _list.Begin(Screen::Size());
            _list.SetBackground(*background);
        }
        DrawAll(_list, camera->WorldToScreen(), PaintingOrder(*camera));
    }
    DrawAll(_list, Matrix::Identity(), OverlayOrder());
    return _list;
}

}
