/*
 * Checks that a tile view links itself to the board tile it is given, and that its mark object
 * turns on when that tile is played.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tools/board_fixture.h"
#include "tools/tester/tester_tile_view.h"

namespace Tumbletile::Tester
{

using TesterTileViewTest = EngineTest;

TEST_F(TesterTileViewTest, AViewShowsItsTileAndIsMarkedWhenTheTileIsPlayed)
{
    SolverBoard board = MakeBoard(MakeBlueprint({3, 5}, {}));
    const auto object = SceneObject::Create("TesterTile");
    const auto mark = SceneObject::Create("Mark", object);
    mark->SetActive(false);
    const auto view = object->Add<TesterTileView>(
        {.sRenderer = object->Add<SpriteRenderer>(), .mark = mark, .spriteDatabase = TilesScriptablesDatabase::Get()});
    view->SetTile(board.Tile(1), {}, 0);
    EXPECT_EQ(view->Tile(), &board.Tile(1));
    EXPECT_TRUE(board.Tile(1).view);
    // Tile 0 is played first to show that a move elsewhere on the board leaves the mark off.
    // Checking only after tile 1 would also pass if the mark came on at the first move of any
    // tile.
    board.PlayTile(0);
    EXPECT_FALSE(mark->ActiveInHierarchy());
    board.PlayTile(1);
    EXPECT_TRUE(mark->ActiveInHierarchy());
}

}
