#pragma once

#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/board/bottom_bar_template.h"
#include "tile_match/pile_2d/tile_template.h"
#include "tile_match/pile_2d/tile_view.h"

namespace Tumbletile
{

/// A camera, a bar and loose tiles, without the game round them.
class TileBench : public EngineTest
{
protected:
    using Tile = Ref<TripleMatch2D::TileView>;

    void SetUp() override
    {
        EngineTest::SetUp();
        camera = SceneObject::Create("Camera")->Add<Camera>();
        bar = Instantiate(BuildBottomBar, Ref<SceneObject>(), camera);
        bar->SetShown(true);
    }

    /// A kind is a letter, and J is the joker.
    Tile MakeTile(char kind, Vector3 position = {})
    {
        const Tile tile = Instantiate(TripleMatch2D::BuildTileView, Ref<SceneObject>());
        tile->Initialise(
            {_nextId++, kind, false, position, 0, 0.4f, Sprite::Load("tile"), TripleMatch2D::TileOutline()});
        tile->SetType(kind == 'J' ? TileType::Joker : TileType::Normal);
        return tile;
    }

    /// Sends a new tile to the bar as the gameplay manager does, and marks a triple as leaving.
    BarMatch Insert(char kind)
    {
        const Tile tile = MakeTile(kind);
        tile->ChangeLayer(SceneObjectLayer::BottomBar);
        const auto [slot, shiftIndex] = bar->GetBottomBarTilePosition(*tile);
        if (shiftIndex >= 0)
            bar->ShiftListRightAtIndex(shiftIndex);
        const BarMatch match = bar->CheckBottomBarUponManualInsertion(tile, *slot);
        bar->SetTileViewInSlot(*slot, tile);
        tile->SetTarget(slot->Owner()->Position(), slot);
        for (const auto& leaving : match.tiles)
            leaving->SetEligibleToRemove(match.IsTriple());
        return match;
    }

    Ref<Camera> camera;
    Ref<BottomBarManager> bar;

private:
    int _nextId = 0;
};

}
