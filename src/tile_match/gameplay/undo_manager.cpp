#include "tile_match/gameplay/undo_manager.h"

#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/gameplay/gameplay_manager.h"

namespace Tumbletile
{

void UndoManager::SetCommandListIndex(const std::vector<Move>& moves)
{
    _index = static_cast<int>(moves.size());
}

void UndoManager::AddCommand(Move command)
{
    auto& moves = Commands();
    if (_index < std::ssize(moves))
        moves.resize(_index);
    moves.push_back(std::move(command));
    SetCommandListIndex(moves);
}

void UndoManager::UndoCommand(const std::function<void()>& onStartCallback, std::function<void()> onCompleteCallBack,
                              bool isRevive)
{
    if (_index < 1)
        return;
    if (onStartCallback)
        onStartCallback();

    // Out of the list first: the undo refreshes the buttons, which ask whether moves are left.
    auto& moves = Commands();
    Move last = std::move(moves.at(--_index));
    moves.erase(moves.begin() + _index);
    last.Undo2D(std::move(onCompleteCallBack), isRevive);
}

void UndoManager::RemoveFromUndo(int uniqueID)
{
    auto& moves = Commands();
    const auto move = std::ranges::find(moves, uniqueID, &Move::uniqueId);
    if (move == moves.end())
        return;
    moves.erase(move);
    --_index;
}

void UndoManager::ClearList()
{
    Commands().clear();
    _index = 0;
}

std::vector<Move>& UndoManager::Commands()
{
    // The board state is the gameplay manager's, with or without the meta-game.
    return GameplayManager::Get()->KrlLevelRuntimeData().undoList;
}

}
