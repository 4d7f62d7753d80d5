/*
 * Works out the jigsaw board's scale: a square 1000 wide at the default size of 5 has cells of
 * 100, and without a canvas the pixel scale is 1.
 */
#include "events/jigsaw/jigsaw_board_camera.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{

float JigsawBoardCamera::CellSize() const
{
    return Ui::RectTransform::Of(*Owner()).Width() / (2 * _size);
}

float JigsawBoardCamera::PixelsPerUnit() const
{
    const Ref<Ui::Canvas> canvas = Owner()->GetInParent<Ui::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

}
