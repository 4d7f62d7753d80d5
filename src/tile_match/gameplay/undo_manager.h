#pragma once

#include "foundation/singletons/singleton_behaviour.h"
#include "tile_match/gameplay/move.h"

namespace Tumbletile
{

/// Records the moves in the board state's undo list, and takes them back.
class UndoManager : public Singletons::SingletonBehaviour<UndoManager>
{
public:
    void SetCommandListIndex(const std::vector<Move>& moves);
    void AddCommand(Move command);

    /// Starts taking back the last move. With nothing to undo it calls neither callback.
    void UndoCommand(const std::function<void()>& onStartCallback, std::function<void()> onCompleteCallBack,
                     bool isRevive);

    /// Forgets the move of a tile that has been cleared.
    void RemoveFromUndo(int uniqueID);
    void ClearList();

private:
    static std::vector<Move>& Commands();

    int _index = 0;
};

}
