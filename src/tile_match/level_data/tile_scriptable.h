#pragma once

#include "engine/assets/data_asset.h"
#include "engine/render/sprite.h"
#include "tile_match/level_data/tile_type.h"

namespace Tumbletile
{

class JsonFields;

/// One kind of tile. The catalogue owns it.
class TileScriptable : public DataAsset
{
public:
    TileType tileType = TileType::Normal;
    TileGroup tileGroup = TileGroup::Mahjong;
    int id = 0;

    /// The whole tile, 2.56 units wide: the picture on its background.
    const Sprite& GetSprite() const { return _sprite; }
    /// The blank tile.
    const Sprite& GetBackground() const { return _background; }
    /// The picture without a tile.
    const Sprite& GetPicture() const { return _picture; }

    int GetId() const { return id; }
    void SetId(int newId) { id = newId; }
    void SetActive(Sprite sprite) { _sprite = std::move(sprite); }

    void Fields(JsonFields& field);

private:
    std::string _emoji;
    Sprite _picture;
    Sprite _background;
    Sprite _sprite;
};

}
