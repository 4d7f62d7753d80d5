/*
 * While switched on, picks the collider under the pointer in each update, keeps its position and
 * logs a tile's picture name when it changes.
 */
#include "tile_match/board/screen/camera_raycast.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"
#include "tile_match/board/layered/tile_view.h"

namespace Tumbletile
{

void CameraRaycast::OnUpdate()
{
    if (!_wiring.rayIntersection)
        return;
    const Vector3 point = _wiring.raycastCamera->ScreenToWorldPoint(Input::PointerPosition());
    const auto hit = Physics::Pick(point.XY(), _wiring.layerMask);
    if (!hit)
        return;
    // Stored for any hit, even one without a TileView.
    _tilePos = hit->Owner()->Position();
    const auto tile = hit->Owner()->Get<MahjongCommon::TileView>();
    // Names are compared, not tiles, so moving between two tiles with the same picture logs
    // nothing.
    if (tile && tile->TileName() != _activeTile)
    {
        _activeTile = tile->TileName();
        Debug::Log(_activeTile);
    }
}

}
