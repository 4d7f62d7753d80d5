#pragma once

#include "foundation/events/base_events_manager.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/hub/data_manager.h"
#include "support/game_test.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

namespace Tumbletile
{

/// The real game with one level open and no tutorial in the way.
class LevelTest : public GameTest
{
protected:
    using Tile = Ref<TripleMatch2D::TileView>;

    void OpenLevel(int number)
    {
        LaunchGame();
        const auto listener = SceneObject::Create("InputWatch");
        listener->MakePersistent();
        Listen(listener, BaseEventsManager::EnableInputEvent(), [this] { isInputOn = true; });
        Listen(listener, BaseEventsManager::DisableInputEvent(), [this] { isInputOn = false; });

        RunUntil([] { return static_cast<bool>(DataManager::Get()); }, "the data hub");
        DataManager::Get()->DebugSetGlobalLevelIndex(number);
        PlayUntil([] { return DataManager::Get()->LevelIsActive(); }, "opening the level");
        RunUntil([this] { return isInputOn && State() != GameFlowState::LevelOpened; }, "the level's start");
        MahjongEventsManager::Get()->SkipTutorial();
        RunSeconds(1);
    }

    static GameFlowState State() { return DataManager::Get()->GetGameFlowState(); }
    static GameplayManager& Gameplay() { return *GameplayManager::Get(); }
    static TripleMatchGameManager& Pile() { return *TripleMatchGameManager::Instance(); }
    static BottomBarManager& Bar() { return *BottomBarManager::Get(); }

    static TripleMatch2D::Pile OnBoard()
    {
        TripleMatch2D::Pile tiles = Pile().Tiles();
        std::erase_if(tiles, [](const Tile& tile) { return tile->IsInBottomBar(); });
        return tiles;
    }

    /// As a tap does, even if the tile is covered.
    static void Take(const Tile& tile) { Pile().InputTileSystem().InvokeTileClickedActions(tile); }

    bool isInputOn = true;
};

}
