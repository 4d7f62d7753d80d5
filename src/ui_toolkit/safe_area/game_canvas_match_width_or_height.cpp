/*
 * Picks the canvas scaler's match value by device kind, once at creation; the object needs its
 * scaler by then.
 */
#include "ui_toolkit/safe_area/game_canvas_match_width_or_height.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/native/native.h"

namespace Tumbletile
{

void GameCanvasMatchWidthOrHeight::OnCreate()
{
    Owner()->Get<Ui::CanvasScaler>()->SetMatchWidthOrHeight(Native::IsTablet() ? _tabletMatch : _phoneMatch);
}

}
