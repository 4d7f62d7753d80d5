/*
 * Creates canvases for the layers of the kit, and the helper nodes that fit, block or darken what
 * lies on them. The sorting order of a canvas is that of its layer plus an offset, so several
 * canvases can be ordered within one layer.
 */
#include "kit/canvases.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "kit/palette.h"

namespace Tumbletile::Kit
{

Ui::Node Canvas(std::string name, Layer layer, Ref<SceneObject> parent, int offset)
{
    const Ui::Node node = Ui::Node::Canvas(std::move(name), OrderOf(layer) + offset, std::move(parent));
    if (layer == Layer::Background || layer == Layer::World)
    {
        const Ref<Ui::Canvas> canvas = node;
        canvas->SetSortingLayer(layer == Layer::Background ? SortingLayer::Background : SortingLayer::UI);
        // The main camera is looked up once, when the canvas is made.
        canvas->SetWorldCamera(Camera::Main());
        canvas->SetMode(Ui::RenderMode::Camera);
    }
    return node;
}

Ui::Node SafeArea(Ui::Node parent)
{
    const Ui::Node area = parent.Child("SafeArea");
    const auto fit = [area] {
        const Rect safe = Screen::SafeArea();
        const Vector2 screen = Screen::Size();
        // Anchors are shares of the screen: a safe area from 100 to 1900 on a height of 2000 spans
        // 0.05 to 0.95.
        area.Stretch({safe.x / screen.x, safe.y / screen.y}, {safe.XMax() / screen.x, safe.YMax() / screen.y});
    };
    Screen::OnResized().Add(area.Object(), fit);
    // The event only reports later changes, so the first fit is made by hand.
    fit();
    return area;
}

Ui::Node Blocker(Ui::Node parent)
{
    return parent.Child("Blocker").IgnoreLayout().TakeTaps();
}

Ui::Node Dim(Ui::Node parent)
{
    return parent.Block(Palette::Dim).Named("Dim").IgnoreLayout();
}

}
