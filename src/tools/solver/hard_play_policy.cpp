#include "tools/solver/solver_board.h"

#include <algorithm>

// The stronger policy: it finishes the targets when they are in reach, plays immediate triples with the bar at once,
// counts a tile below only when everything on it can be taken now, and otherwise frees the most.

namespace Tumbletile::Tester
{

bool SolverBoard::IsClear(const TesterTile& tile) const
{
    return std::ranges::all_of(tile.blockedBy, [&](const Blocker& edge) { return Tile(edge.tile).blockedBy.empty(); });
}

int SolverBoard::ObjectivesLeft() const
{
    int left = 0;
    for (std::size_t target = 0; target < objectiveProgress.size(); ++target)
        left += _blueprint->objectives[target].second - objectiveProgress[target].second;
    return left;
}

void SolverBoard::PlayBestBlockerTileThatIsImmediateOrOneLayerBelow()
{
    constexpr int FinishingReach = 5;

    _turn.Clear();
    FindBlockers();
    if (_turn.blockers.empty())
    {
        PlayRandomInList_Threaded(availableTiles);
        return;
    }

    const int objectivesLeft = ObjectivesLeft();
    const bool nearTheEnd = objectivesLeft <= FinishingReach;
    if (nearTheEnd)
    {
        for (const int tile : availableTiles)
        {
            if (IsTargetKind(Tile(tile).sharedId))
                _turn.availableTargets.push_back(tile);
        }
    }

    for (const int blocker : _turn.blockers)
    {
        CheckBoardCandidate(blocker, 0, true);
        const TesterTile& onTop = Tile(blocker);
        for (const Blocker& edge : onTop.blocking)
        {
            const TesterTile& below = Tile(edge.tile);
            const bool visible = below.IsVisibleFromTop();
            if (visible)
            {
                const bool clear = IsClear(below);
                if (clear && nearTheEnd && IsTargetKind(below.sharedId))
                {
                    if (!Holds(_turn.objectiveBlockers, blocker) && !Holds(_turn.availableTargets, blocker))
                        _turn.objectiveBlockers.push_back(blocker);
                    if (!Holds(_turn.objectiveTilesBelow, edge.tile))
                        _turn.objectiveTilesBelow.push_back(edge.tile);
                }
                if (clear)
                    CheckBoardCandidate(edge.tile, 1, true);
                if (!Holds(_turn.tilesBelow, edge.tile))
                    _turn.tilesBelow.push_back(edge.tile);
            }
            if (below.HasSingleBlocker() && visible)
                NoteTripleChance(blocker, edge.tile);
            else if (!visible && below.HasSingleBlocker() && !Holds(_turn.singleCover, blocker))
                _turn.singleCover.push_back(blocker);
        }
        if (onTop.blocking.size() >= 2)
            _turn.multiBlocker.push_back(blocker);
    }

    // Finishing the targets, all in this turn.
    const auto inReach = static_cast<int>(_turn.objectiveTilesBelow.size() + _turn.availableTargets.size());
    if (nearTheEnd && objectivesLeft == inReach &&
        CanBottomBarAcceptExtraTiles(objectivesLeft + static_cast<int>(_turn.objectiveBlockers.size()), true))
    {
        PlayAll(std::vector(_turn.availableTargets));
        std::vector<int> onIt;
        for (const int below : std::vector(_turn.objectiveTilesBelow))
        {
            onIt.clear();
            for (const Blocker& edge : Tile(below).blockedBy)
            {
                if (Holds(_turn.objectiveBlockers, edge.tile))
                    onIt.push_back(edge.tile);
            }
            PlayAll(onIt);
            PlayTile(below);
        }
        return;
    }

    if (!_turn.immediate.empty())
    {
        ApplyFollowUpRulesAndPlay(_turn.immediate, true);
        return;
    }
    if (PlayForKindsInBar(true) || PlayForPairs(true))
        return;
    if (!_turn.barAndBoard.empty() && ApplyFollowUpRulesAndPlay(_turn.barAndBoard, false))
        return;

    // Triples in sight.
    std::vector<int>& below = _turn.below;
    std::vector<int>& free = _turn.free;
    for (const std::size_t place : OrderBy(&BoardCandidate::onAvailable))
    {
        const BoardCandidate& record = _turn.candidates[place];
        if (record.onAvailable + record.onLayerDown + record.onBottom < MatchesRequiredPerTile)
            continue;
        below.clear();
        for (const int id : record.tilesChecked)
        {
            if (Holds(_turn.tilesBelow, id))
                below.push_back(id);
        }
        // Fewest tiles on it first.
        StableSortDescending(below, [&](int id) { return -std::ssize(Tile(id).blockedBy); });
        const int wanted = record.onLayerDown - record.onBottom - record.onAvailable;
        free.clear();
        int taken = 0;
        for (const int id : below)
        {
            const TesterTile& tile = Tile(id);
            if (!AllLyingOnAreAvailable(tile))
                continue;
            for (const Blocker& edge : tile.blockedBy)
            {
                if (Tile(edge.tile).sharedId != tile.sharedId)
                    free.push_back(edge.tile);
            }
            if (++taken >= wanted)
                break;
        }
        if (below.empty() || free.empty())
            continue;
        const int extras = static_cast<int>(free.size()) + taken + record.onAvailable - record.onBottom;
        if (CanBottomBarAcceptExtraTiles(extras, true) && ApplyFollowUpRulesAndPlay(free, false))
            return;
    }

    if (!_turn.mashUpTiles.empty())
        PlayRandomInList_Threaded(_turn.mashUpTiles);
    else if (!_turn.singleCover.empty())
        PlayRandomInList_Threaded(_turn.singleCover);
    else if (!_turn.multiBlocker.empty())
    {
        std::size_t most = 0;
        for (const int tile : _turn.multiBlocker)
            most = std::max(most, Tile(tile).blocking.size());
        std::vector<int> widest;
        for (const int tile : _turn.multiBlocker)
        {
            if (Tile(tile).blocking.size() == most)
                widest.push_back(tile);
        }
        PlayRandomInList_Threaded(widest);
    }
    else
        PlayRandomInList_Threaded(_turn.blockers);
}

}
