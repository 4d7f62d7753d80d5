/*
 * Reads or writes one tile kind, and on reading builds its sprites from the emoji.
 */
#include "tile_match/level_data/tile_scriptable.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

namespace
{
constexpr Vector2 TileSize = {256, 256};
constexpr Rect PictureArea = {59, 66, 138, 138};
}

void TileScriptable::Fields(JsonFields& field)
{
    field.Required("id", id);
    field("tileType", tileType);
    field("tileGroup", tileGroup);
    field.Required("emoji", _emoji);
    // The sprites are derived and not stored, so writing ends here.
    if (!field.IsReading())
        return;
    _picture = Sprite::Emoji(_emoji);
    _background = Sprite::Load("tile");
    // The picture comes after the background so that it lies on top.
    _sprite = Sprite::Compose(TileSize, {{_background}, {_picture, PictureArea}}).WithName(_emoji);
}

}
