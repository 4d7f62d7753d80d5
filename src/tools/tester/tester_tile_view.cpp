/*
 * Ties one solver tile to a sprite on the screen and switches on a mark when asked.
 */
#include "tools/tester/tester_tile_view.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tools/solver/tester_tile.h"
#include "tools/tester/distribution_info_view.h"

namespace Tumbletile::Tester
{

void TesterTileView::SetTile(TesterTile& tile, Ref<DistributionInfoView> viewManager, [[maybe_unused]] int layer)
{
    _tile = &tile;
    tile.view = Ref<TesterTileView>(this);
    _viewManager = std::move(viewManager);
    // The first kind with the tile's id supplies the sprite. When none matches, the renderer keeps
    // the sprite it had.
    for (const auto& kind : _wiring.spriteDatabase->normalTiles)
    {
        if (kind->id == tile.sharedId)
        {
            _wiring.sRenderer->SetSprite(kind->GetSprite());
            return;
        }
    }
}

void TesterTileView::Mark()
{
    _wiring.mark->SetActive(true);
}

}
