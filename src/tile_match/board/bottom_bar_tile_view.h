#pragma once

#include "tile_match/board/tile_view_interface.h"

namespace Tumbletile
{

/// One slot of the bar.
class BottomBarTileView : public Component
{
public:
    explicit BottomBarTileView(int pos) : _pos(pos) {}

    int Pos() const { return _pos; }
    const Ref<ITileView>& TileViewHolding() const { return _tileViewHolding; }

    /// The kind of the tile in the slot, or -1.
    int TileViewHoldingID() const { return _tileViewHolding ? _tileViewHolding->SharedId() : -1; }

    /// An empty reference leaves the slot as it is.
    void SetTile(const Ref<ITileView>& tileView)
    {
        if (tileView)
            _tileViewHolding = tileView;
    }

    void ClearTile() { _tileViewHolding = nullptr; }

private:
    int _pos;
    Ref<ITileView> _tileViewHolding;
};

using BottomBarSlots = std::vector<Ref<BottomBarTileView>>;

}
