#pragma once

#include "engine/render/sprite.h"
#include "runtime/ref.h"

#include <vector>

namespace Tumbletile
{
class SceneObject;
}

namespace Tumbletile::TripleMatch2D
{

class TileView;

Ref<TileView> BuildTileView(Ref<SceneObject> parent);

/// The edge of the drawn tile, which all picture kinds share, in the units of its sprite.
std::vector<Vector2> TileOutline();

/// A collectable lies in the pile as a golden token, so that nobody takes it for a picture to match.
Sprite TokenSprite(const Sprite& icon);
std::vector<Vector2> TokenOutline();

}
