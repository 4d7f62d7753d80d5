/*
 * Opens one level in the real gameplay scene so that a derived test can tap tiles and read the
 * game's state. OpenLevel registers the scene, starts the game and drives the hub into a level; it
 * has to run before the static helpers, which reach for singletons that belong to that scene. Two
 * listeners mirror the input switch into isInputOn, which tells the fixture when the game is ready
 * for taps. The fixture also brings its own collectable event, so the level is asked for a known
 * set of tokens.
 */
#pragma once

#include "app/game_startup.h"
#include "app/scenes/game_scenes.h"
#include "app/wiring/metagame_core.h"
#include "engine/scene/scenes.h"
#include "foundation/events/base_events_manager.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/collectables/collectable.h"
#include "metagame/collectables/collectable_handler.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/hub_fixture.h"
#include "support/game_test.h"
#include "tile_match/board/bottom_bar_manager.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

namespace Tumbletile
{

/// An event that wants three each of the lightning, the clock and the gem in every level.
class TokenEvent : public Tracked, public ICollectableHandler
{
public:
    Ref<Collectable> GetCollectable() override { return CollectablesManager::CollectablesDatabase()->gemCollectable; }
    void NotifyCollectableObtained(int, int) override {}

    std::vector<CollectableGameplayData> GetCollectablesGameplayData() override
    {
        // at() makes a database with fewer than two streak collectables fail loudly here.
        const auto& streak = CollectablesManager::CollectablesDatabase()->streakCollectables;
        return {{streak.at(0), 3}, {streak.at(1), 3}, {GetCollectable(), 3}};
    }
};

/// The real gameplay scene and data hub, with one level open and no tutorial or screen in the way.
class LevelTest : public GameTest
{
protected:
    using Tile = Ref<TripleMatch2D::TileView>;

    void OpenLevel(int number)
    {
        OpenData();
        Startup startup = GameStartup();
        startup.firstScene = "Level";
        // The builder attaches the input listeners while the scene is being built, which is before
        // the hub opens a level below and starts switching input.
        Scenes::Register(startup.firstScene, [this] {
            BuildMetaGame();
            BuildGameplayScene();
            const auto watch = SceneObject::Create("InputWatch");
            Listen(watch, BaseEventsManager::EnableInputEvent(), [this] { isInputOn = true; });
            Listen(watch, BaseEventsManager::DisableInputEvent(), [this] { isInputOn = false; });
        });
        Start(startup);
        RunSeconds(0.5);

        const auto hub = DataManager::Get();
        // The index and the event have to be in place before Initialize, because Initialize may
        // open the level itself; OpenLevel is called only when it did not.
        hub->DebugSetGlobalLevelIndex(number);
        CollectablesManager::Get()->StartHandler(_tokens);
        hub->Initialize(screens).Forget();
        if (!hub->LevelIsActive())
            hub->OpenLevel(false);
        if (screens.screen == "boosters")
            screens.Accept();
        RunUntil([this] { return isInputOn; }, "the level's start");
        MahjongEventsManager::Get()->SkipTutorial();
        RunSeconds(1);
    }

    static GameFlowState State() { return DataManager::Get()->GetGameFlowState(); }
    static GameplayManager& Gameplay() { return *GameplayManager::Get(); }
    static TripleMatchGameManager& Pile() { return *TripleMatchGameManager::Instance(); }
    static BottomBarManager& Bar() { return *BottomBarManager::Get(); }

    static TripleMatch2D::Pile OnBoard()
    {
        // A local collection, so erasing the bar's tiles from it leaves the manager's own pile
        // alone.
        TripleMatch2D::Pile tiles = Pile().Tiles();
        std::erase_if(tiles, [](const Tile& tile) { return tile->IsInBottomBar(); });
        return tiles;
    }

    /// As a tap does, even if the tile is covered.
    static void Take(const Tile& tile) { Pile().InputTileSystem().InvokeTileClickedActions(tile); }

    RecordingView screens;
    // Follows the last event heard, and reads as on until a first disable event arrives.
    bool isInputOn = true;

private:
    TokenEvent _tokens;
};

}
