#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "runtime/event.h"
#include "tile_match/board/tile_enums.h"

namespace Tumbletile
{

class ITileView;

namespace TripleMatch2D
{
class TileView;
}

/// Carries each selection of a tile to the gameplay manager. The last argument tells whether the selection asks the bar
/// for a triple: a tap does, and so does the last tile of a power-up's batch.
class TileViewSelector : public SingletonBehaviourWithGet<TileViewSelector>
{
public:
    Event<Ref<ITileView>, TileSelectionInfo, bool> OnTileSelected;
    Event<Ref<TripleMatch2D::TileView>, TileSelectionInfo, bool> OnTileSelected2D;

    void SelectTile(Ref<ITileView> tileView, TileSelectionInfo info, bool checkBottomBarUponInsertion) const
    {
        OnTileSelected.Invoke(tileView, info, checkBottomBarUponInsertion);
    }

    void SelectTile2D(Ref<TripleMatch2D::TileView> tileView, TileSelectionInfo info,
                      bool checkBottomBarUponInsertion) const
    {
        OnTileSelected2D.Invoke(tileView, info, checkBottomBarUponInsertion);
    }
};

}
