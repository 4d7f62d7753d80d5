#pragma once

#include "runtime/ordered_map.h"
#include "runtime/ref.h"

#include <functional>

namespace Tumbletile
{

class ITileView;
class JsonFields;

/// Something that can be taken back.
class ICommand
{
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;
    virtual void Undo(std::function<void()> onComplete) = 0;
};

/// One tile's way into the bar.
class Move : public ICommand
{
public:
    Move() = default;
    Move(int tileDataUniqueId, int parentLayerId, OrderedMap<int, int> reservedJokers,
         const std::vector<Ref<ITileView>>& tilesToRemove);

    int uniqueId = 0;
    int layerId = 0;
    /// Both map a tile's unique id to its layer.
    OrderedMap<int, int> reservedJokerIds;
    OrderedMap<int, int> listOfTilesToRemove;

    /// The move has been made by the time it is recorded.
    void Execute() override {}

    /// Flies the tile back to the layered board.
    void Undo(std::function<void()> onComplete) override;

    /// Flies the tile back to where it lay in the pile; for a revive, on top of all others.
    void Undo2D(std::function<void()> onComplete, bool isRevive);

    void Fields(JsonFields& field);
};

}
