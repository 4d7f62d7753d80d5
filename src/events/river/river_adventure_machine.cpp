/*
 * Plays the river race on the board: it places the tokens, moves them from island to island, drops
 * the losers and sails the boats at the checkpoints. UpdateSavedEntries or CreateNewEntries has to
 * fill _riverBots first; ShowBotsOnBoard then builds _riverBotObjects from it, and the moves work
 * on those tokens. A step runs from MoveBots to CheckCheckPoint, whose offer leads to Decide,
 * BoardBoat and CheckForBoats. Several methods rely on the player's token being the first in the
 * list while the player is on the board.
 */
#include "events/river/river_adventure_machine.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "events/river/river_adventure_board_parts.h"
#include "events/river/river_adventure_bot_controller.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_properties.h"
#include "events/river/river_adventure_views.h"
#include "metagame/hub/data_manager.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "runtime/format.h"
#include "runtime/on_leave.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/pool/pool_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

// This and Controller below dereference without a check, so both singletons have to exist before
// the machine is used.
RiverAdventureDataManager& Record()
{
    return *RiverAdventureDataManager::Get();
}

RiverAdventureController& Controller()
{
    return *RiverAdventureController::Get();
}

bool IsCheckpoint(int island)
{
    return island == 7 || island == 14;
}

/// A token's hop or fall runs on the token, so that it stops when the token goes back to the pool for the board's next
/// showing, rather than moving the token that the pool hands out again.
Task<> OnToken(const Ref<RiverAdventureBot>& token, TaskBase move)
{
    return token->StartRoutine(std::move(move)).AsTask();
}

std::string PlayerName()
{
    const auto leaderboard = DEZLeaderBoardController::Get();
    return leaderboard ? leaderboard->GetPlayerName() : std::string("You");
}

}

void RiverAdventureMachine::UpdateSavedEntries()
{
    _riverBots = RiverAdventureBotController::LoadSavedEntries(Record(), PlayerName());
}

// The rivals are stored first and then read back, so a new race and a resumed one get their
// entries by the same path.
void RiverAdventureMachine::CreateNewEntries()
{
    const int finishers = Controller().GetCastProperties().GetNumberOfBotsBasedOnProbability();
    Record().SetRiverBots(RiverAdventureBotController::GenerateBotData(_ui.botNames, _ui.botColors, finishers));
    UpdateSavedEntries();
}

int RiverAdventureMachine::SlotFor(int taken, int slots) const
{
    // Slot 0 is the first entry's, the player's while the player is in; the rest share the others in turn.
    if (taken == 0 || slots < 2)
        return 0;
    // With 5 slots, entries 1 to 4 take slots 1 to 4 and entry 5 takes slot 1 again. The test
    // above also keeps a single slot from causing a division by zero.
    return 1 + (taken - 1) % (slots - 1);
}

// Rebuilds the whole board for one island without animation. Tokens of the previous showing go
// back to the pool first, or they would stay beside the new ones.
void RiverAdventureMachine::ShowBotsOnBoard(int islandIndex)
{
    for (const auto& token : _riverBotObjects)
    {
        if (token)
            token->PoolThis();
    }
    _riverBotObjects.clear();

    _ui.boat7->ShowHide(!Record().GetBoat7Left());
    _ui.boat14->ShowHide(!Record().GetBoat14Left());

    // An index past the end is drawn as the last island. With no islands this gives −1, and at()
    // below throws.
    const int island = std::min(islandIndex, static_cast<int>(_ui.islands.size()) - 1);
    for (int index = 0; index < std::ssize(_ui.islands); ++index)
    {
        RiverAdventureIsland& each = *_ui.islands[index];
        // At island 5, islands 0 to 4 are hidden and 5 onwards are shown, while only the circles
        // from 6 onwards get true. There has to be a circle for each island.
        each.ShowHide(index >= island);
        // An earlier step may have sunk this island, so each one is brought up again.
        each.Surface();
        _ui.tierCircles.at(index)->SetView(index > island);
    }

    const auto& slots = _ui.islands.at(island)->GetPositions();
    int taken = 0;
    for (const RiverBot& entry : _riverBots)
    {
        // An entry whose last island lies before this one is already out. It takes no slot and is
        // not counted.
        if (entry.roundLimit < island)
            continue;
        const auto& slot = slots.at(SlotFor(taken, static_cast<int>(slots.size())));
        const auto token = PoolManager::InstantiatePooledObject(_ui.riverBotTemplate, slot);
        token->Owner()->SetAsFirstSibling();
        token->Owner()->SetLocalPosition({});
        token->Owner()->SetName(Format("bot-{0}-{1}", entry.botNumber, entry.botName));
        token->SetData(entry);
        // Tokens beyond VisibleTokens are created but inactive. They still count in the header,
        // and MoveBots tells them by their inactive state.
        token->Owner()->SetActive(taken < VisibleTokens);
        _riverBotObjects.push_back(token);
        ++taken;
    }
    _ui.header->SetPlayersText(taken);
    _ui.header->SeLevelText(island);
}

// Draws the board as it was at the last island, then plays the step to the current one: the player
// hops first, then the rivals together, then the losers fall. The new island is stored before the
// first wait, so a game closed during the animation does not play the step again.
Task<> RiverAdventureMachine::MoveBots(int lastVisitedIndex, int currentIslandIndex)
{
    const int last = lastVisitedIndex;
    const int current = std::min(currentIslandIndex, static_cast<int>(_ui.islands.size()) - 1);
    ShowBotsOnBoard(last);
    if (last == current)
        co_return;
    // The island the player stands on: a step that the player falls from leaves the player where the score is.
    Record().SetLastVisitedStage(std::min(current, Record().GetCurrentScore()));

    const auto& slots = _ui.islands.at(current)->GetPositions();
    std::vector<Ref<RiverAdventureBot>> survivors;
    std::vector<Ref<RiverAdventureBot>> eliminated;
    std::size_t start = 0;
    const bool playerOnBoard = !_riverBotObjects.empty() && _riverBotObjects[0]->GetData().isPlayer;
    // Stays true when the player was not on the board at all, so that no checkpoint is offered and
    // no panel is closed from here.
    bool playerOut = true;
    if (playerOnBoard)
    {
        start = 1;
        const auto& player = _riverBotObjects[0];
        if (player->GetData().roundLimit >= current)
        {
            playerOut = false;
            // Not awaited: the circle moves while the player hops.
            StartRoutine(_ui.tierCircles.at(current)->MoveToReached());
            co_await OnToken(player, player->MoveBot(slots.at(0), 0, 0));
            survivors.push_back(player);
        }
        else
        {
            eliminated.push_back(player);
        }
    }

    std::vector<TaskBase> hops;
    // Counts the places among the visible tokens. It starts at 1 when the player was on the board,
    // even if the player falls in this step.
    int count = static_cast<int>(start);
    int taken = static_cast<int>(survivors.size());
    for (std::size_t index = start; index < _riverBotObjects.size(); ++index)
    {
        const auto& token = _riverBotObjects[index];
        if (token->GetData().roundLimit < current)
        {
            eliminated.push_back(token);
            continue;
        }
        // The first rival takes slot 1 even when the player fell: slot 0 stays the player's.
        const auto& slot = slots.at(SlotFor(std::max(taken, 1), static_cast<int>(slots.size())));
        ++taken;
        // Only tokens within the visible number hop; the others are put on their slot at once, and
        // there is nothing to wait for.
        if (count < VisibleTokens)
            hops.push_back(OnToken(token, token->MoveBot(slot, static_cast<float>(index), 0)));
        else
            token->PlaceBot(slot);
        ++count;
        survivors.push_back(token);
    }
    // The survivors have to be off the old island before it sinks below.
    co_await WhenAll(std::move(hops));

    std::vector<TaskBase> falls;
    const auto& deathPoints = _ui.islands.at(last)->GetDeathPoints();
    const auto lastIsland = _ui.islands.at(last)->Owner();
    for (std::size_t index = 0; index < eliminated.size(); ++index)
    {
        const auto& token = eliminated[index];
        // A hidden token has no fall to show, so it goes straight back to the pool.
        if (!token->Owner()->ActiveSelf())
        {
            token->PoolThis();
            continue;
        }
        // Losers share the death points in turn: with 3 points, the loser at index 3 falls to
        // point 0. The island needs at least one point for this.
        falls.push_back(OnToken(token, token->KillBot(deathPoints.at(index % deathPoints.size()), lastIsland)));
    }
    DezAudioManager::Get()->RiverAdventureCardOut();
    // The falls have been started but not yet awaited, so the island sinks along with the tokens.
    _ui.islands.at(last)->Sink();
    co_await WhenAll(std::move(falls));

    // From here the list holds survivors only, with the player still first, as Decide and the
    // winner view receive it.
    _riverBotObjects = survivors;
    StartRoutine(_ui.header->AnimatePlayersText(static_cast<int>(survivors.size())));
    _ui.header->SeLevelText(current);
    if (playerOut)
        co_return;

    // At a checkpoint or the last island the panels stay open for the offer or the prize;
    // elsewhere they close after a pause.
    if (IsCheckpoint(current) || current == RiverAdventureController::LastIsland)
    {
        co_await _ui.adventureScroll->ScrollToSection(current, 2.5f);
        CheckCheckPoint(current);
    }
    else
    {
        co_await Delay(1.5);
        Controller().CloseRacePanels();
    }
}

// Lets the player alone fall from the given island; the rivals stay where they are and the record
// is not touched.
Task<> RiverAdventureMachine::KickPlayer(int lastVisited)
{
    ShowBotsOnBoard(lastVisited);
    if (_riverBotObjects.empty() || !_riverBotObjects[0]->GetData().isPlayer)
        co_return;
    // A copy of the reference, not a reference into the list, as the list may change during the
    // wait.
    const auto player = _riverBotObjects[0];
    const auto island = _ui.islands.at(std::min(lastVisited, static_cast<int>(_ui.islands.size()) - 1));
    co_await OnToken(player, player->KillBot(island->GetDeathPoints().at(0), island->Owner()));
    _riverBotObjects.erase(_riverBotObjects.begin());
    co_await _ui.header->AnimatePlayersText(static_cast<int>(_riverBotObjects.size()));
}

// A checkpoint opens the offer and goes on in Decide once the choice is made; the last island
// shows the winner view without a choice. Any other island does nothing.
void RiverAdventureMachine::CheckCheckPoint(int currentIslandIndex)
{
    if (IsCheckpoint(currentIslandIndex))
    {
        const RewardList& rewards = Controller().GetCastProperties().GetRewardBasedOnLevel(currentIslandIndex);
        Controller().GetCheckpointView().ShowAndApplyAction(
            [this, currentIslandIndex](bool stay) { StartRoutine(Decide(currentIslandIndex, stay)); }, rewards);
        return;
    }
    if (currentIslandIndex == RiverAdventureController::LastIsland)
        _ui.winnerView->StartRoutine(_ui.winnerView->ShowAndReward(_riverBotObjects));
}

Task<> RiverAdventureMachine::Decide(int currentIslandIndex, bool stay)
{
    RiverAdventureController& controller = Controller();
    // Copied, because the rewards are needed again after the boat's journey.
    const RewardList rewards = controller.GetCastProperties().GetRewardBasedOnLevel(currentIslandIndex);
    // Everything that the choice changes is stored in this frame, before the boat sails: a game closed during the
    // journey has been paid, and finds the race over or the boat gone.
    if (!stay)
    {
        DataManager::Get()->UpdateUserInventoryFromRewards(rewards, false);
        controller.CacheReceivedRewards(rewards);
        if (!_riverBotObjects.empty() && _riverBotObjects[0]->GetData().isPlayer)
        {
            // BoardBoat picks the leavers by dropOutLevel, so the player's token has to carry this
            // island before BoardBoat is called, or the boat would sail without the player.
            RiverBot player = _riverBotObjects[0]->GetData();
            player.dropOutLevel = currentIslandIndex;
            _riverBotObjects[0]->SetData(player);
        }
    }
    BoardBoat(currentIslandIndex);
    if (!stay)
        controller.DropOutReset(true);

    {
        // The guard gives scrolling back however the block is left, by an exception too. It holds
        // its own reference and tests it, as the scroll may be gone by then.
        const OnLeave unblock([scroll = _ui.adventureScroll] {
            if (scroll)
                scroll->DisableScrolling(false);
        });
        _ui.adventureScroll->DisableScrolling(true);
        co_await CheckForBoats(currentIslandIndex);
    }
    if (stay)
        co_return controller.CloseRacePanels();
    // Only the showing is left to do here; the inventory was updated before the boat sailed.
    co_await controller.ShowVisualReward(rewards);
    controller.CloseRacePanels();
}

// Stores the boat's departure and splits the tokens without moving any. At island 7 an entry with
// dropOutLevel 7 leaves, while one with 14 or −1 stays. CheckForBoats later plays the journey from
// _abandoningBots.
void RiverAdventureMachine::BoardBoat(int currentIslandIndex)
{
    if (!IsCheckpoint(currentIslandIndex))
        return;
    SetBoatLeft(currentIslandIndex);
    _abandoningBots.clear();
    std::vector<RiverBot> staying;
    for (const auto& token : _riverBotObjects)
    {
        const RiverBot& entry = token->GetData();
        if (entry.dropOutLevel == currentIslandIndex)
            _abandoningBots.push_back(token);
        else if (!entry.isPlayer)
            staying.push_back(entry);
    }
    // Only the rivals that stay are stored, never the player. The reload after it keeps _riverBots
    // in step, so the next drawing of the board leaves out the rivals that sailed.
    Record().SetRiverBots(std::move(staying));
    UpdateSavedEntries();
}

Task<> RiverAdventureMachine::CheckForBoats(int currentIslandIndex)
{
    if (!IsCheckpoint(currentIslandIndex))
        co_return;
    RiverAdventureMovingBoat& boat = GetCurrentBoat(currentIslandIndex);
    const auto& seats = boat.GetPositions();
    // Taking the list empties the member, so that a second call cannot move the same tokens again.
    const std::vector<Ref<RiverAdventureBot>> leaving = std::exchange(_abandoningBots, {});
    std::vector<TaskBase> hops;
    // Seats are shared in turn: with 4 seats, the leaver at index 4 takes seat 0.
    for (std::size_t index = 0; index < leaving.size(); ++index)
        hops.push_back(OnToken(
            leaving[index], leaving[index]->MoveBot(seats.at(index % seats.size()), static_cast<float>(index), 300)));
    // The leavers are dropped from the board's list before the wait, so that nothing else treats
    // them as still racing.
    std::erase_if(_riverBotObjects,
                  [&](const auto& token) { return std::ranges::find(leaving, token) != leaving.end(); });
    // The boat sails only once everyone is aboard.
    co_await WhenAll(std::move(hops));
    co_await boat.MoveBoat(leaving);
}

// More than a getter: it stores the boat as gone before handing out its seats, and throws for any
// island but 7 and 14.
const std::vector<Ref<SceneObject>>& RiverAdventureMachine::GetBoatPositions(int index)
{
    SetBoatLeft(index);
    return GetCurrentBoat(index).GetPositions();
}

// Throws for any other island, which is why BoardBoat tests for a checkpoint before it calls this.
void RiverAdventureMachine::SetBoatLeft(int index)
{
    if (index == 7)
        return Record().SetBoat7Left(true);
    if (index == 14)
        return Record().SetBoat14Left(true);
    throw ArgumentOutOfRangeException("index should be either 7 or 14");
}

RiverAdventureMovingBoat& RiverAdventureMachine::GetCurrentBoat(int island) const
{
    if (island == 7)
        return *_ui.boat7;
    if (island == 14)
        return *_ui.boat14;
    throw ArgumentOutOfRangeException("index should be either 7 or 14");
}

// Jumps to an island without hops or falls. The checkpoint offer or the winner view opens as after
// a real step, so rewards can be paid from here too.
void RiverAdventureMachine::DebugSnapToSection(int islandIndex)
{
    // As after a step: the island stored is the one the player stands on, never one past the score.
    Record().SetLastVisitedStage(std::min(islandIndex, Record().GetCurrentScore()));
    _ui.adventureScroll->SnapToPosition(islandIndex);
    ShowBotsOnBoard(islandIndex);
    CheckCheckPoint(islandIndex);
}

}
