/*
 * Plays an attempt turn by turn until CheckGameOver reports its end. Each turn counts the free
 * tiles by kind and plays the triples that can be finished at once; where there is none, a policy
 * gathers candidates per kind and picks a tile by its rules. The rules share the scratch lists in
 * _turn, which the pooled policy clears at its start, so what they hold is good for one turn. In
 * the pooled policy a rule that fits either plays a tile or, without deterministicAI, adds its
 * tiles to mashUpTiles for a random choice at the end of the turn.
 */
#include "tools/solver/solver_board.h"

#include <algorithm>

// The play policies of the solver's board: evident triples first, then the pooled policy or the hard one
// (hard_play_policy.cpp). Both look one layer deep.

namespace Tumbletile::Tester
{

// tilesChecked serves both layers, so a tile counts once, in the layer that met it first. A tile
// under two blockers adds one to onLayerDown, not two.
bool SolverBoard::BoardCandidate::AddToAvailable(int uniqueId)
{
    if (std::ranges::find(tilesChecked, uniqueId) != tilesChecked.end())
        return false;
    tilesChecked.push_back(uniqueId);
    ++onAvailable;
    return true;
}

bool SolverBoard::BoardCandidate::AddToLayerDown(int uniqueId)
{
    if (std::ranges::find(tilesChecked, uniqueId) != tilesChecked.end())
        return false;
    tilesChecked.push_back(uniqueId);
    ++onLayerDown;
    return true;
}

// Resets the count but keeps the records in candidates for reuse; CheckBoardCandidate resets a
// record when it takes it. Lists not cleared here, such as order, free and below, are filled anew
// by each user.
void SolverBoard::Turn::Clear()
{
    candidateCount = 0;
    mashUpTiles.clear();
    tilesBelow.clear();
    blockers.clear();
    immediate.clear();
    barAndBoard.clear();
    singleCover.clear();
    multiBlocker.clear();
    objectiveBlockers.clear();
    objectiveTilesBelow.clear();
    availableTargets.clear();
}

void SolverBoard::ResolveLevel_Simple(bool useHardAI)
{
    std::vector<std::pair<int, int>> matchesOnBoard;
    while (!CheckGameOver().first)
    {
        matchesOnBoard.clear();
        for (const int tile : availableTiles)
        {
            const int kind = Tile(tile).sharedId;
            const auto entry = std::ranges::find(matchesOnBoard, kind, &std::pair<int, int>::first);
            if (entry == matchesOnBoard.end())
                matchesOnBoard.emplace_back(kind, 1);
            else
                ++entry->second;
        }
        // The plays change the counts and can end the game, so the loop starts over before a
        // policy is asked.
        if (MakeEvidentMatch3PlaysThatAreComplete(matchesOnBoard))
            continue;
        if (useHardAI)
            PlayBestBlockerTileThatIsImmediateOrOneLayerBelow();
        else
            CreatePoolOfGoodBlockerTilesAndPlay();
    }
}

// Looks at neither blockers nor triples, but still prefers target kinds through
// PlayRandomInList_Threaded.
void SolverBoard::ResolveLevel_Random()
{
    while (!CheckGameOver().first)
        PlayRandomInList_Threaded(availableTiles);
}

// Takes the kinds with the most free tiles first. The counts date from the start of the turn and
// are not renewed between plays, while the bar is asked afresh for each kind.
bool SolverBoard::MakeEvidentMatch3PlaysThatAreComplete(const std::vector<std::pair<int, int>>& matchesOnBoard)
{
    auto& order = _turn.matches;
    order = matchesOnBoard;
    StableSortDescending(order, [](const std::pair<int, int>& entry) { return entry.second; });
    bool played = false;
    std::vector<int>& chosen = _turn.chosen;
    for (const auto& [kind, count] : order)
    {
        const int inBar = GetBottomBarCountOfTileType(kind);
        if (count + inBar < MatchesRequiredPerTile)
            continue;
        // With MatchesRequiredPerTile at 3, two free tiles and one in the bar give wanted = 2.
        // With three or more free, just one triple is played, and only when the bar holds none of
        // the kind.
        int wanted = count;
        if (count >= MatchesRequiredPerTile)
        {
            if (inBar > 0)
                continue;
            wanted = MatchesRequiredPerTile;
        }
        if (!CanBottomBarAcceptExtraTiles(wanted, true))
            continue;
        // The tiles are collected before any is played, so that availableTiles is not walked while
        // plays change it.
        chosen.clear();
        for (const int tile : availableTiles)
        {
            if (std::ssize(chosen) < wanted && Tile(tile).sharedId == kind)
                chosen.push_back(tile);
        }
        PlayAll(chosen);
        played = true;
    }
    return played;
}

void SolverBoard::PlayAll(const std::vector<int>& list)
{
    for (const int tile : list)
        PlayTile(tile);
}

// Tiles that complete a match may bring the bar up to the limit; others must stay below it. For a
// limit of 7 and 4 tiles in the bar, 3 extras pass for a match (7 < 8) but not otherwise (7 < 7).
bool SolverBoard::CanBottomBarAcceptExtraTiles(int extras, bool isInOrderToMakeAMatch) const
{
    const int inBar = static_cast<int>(bottomBarTiles.size());
    return extras + inBar < BottomBarLimit + (isInOrderToMakeAMatch ? 1 : 0);
}

// Suits a tile under a single blocker: the two extras are that blocker and the tile itself.
bool SolverBoard::CanImmediateMatch3BeMadeWithBottomBar(int tile) const
{
    return GetBottomBarCountOfTileType(Tile(tile).sharedId) + 1 >= MatchesRequiredPerTile &&
           CanBottomBarAcceptExtraTiles(2, true);
}

// The tile is still covered, so AvailableOfKind leaves it out and the 1 adds it. With 3 required,
// one in the bar and one free are enough (1 + 1 + 1), and the bar must then take 5 - 1 = 4 more.
bool SolverBoard::CanMakeMatch3BetweenBottomBarAndBoard(int tile) const
{
    const int kind = Tile(tile).sharedId;
    const int inBar = GetBottomBarCountOfTileType(kind);
    return inBar + AvailableOfKind(kind) + 1 >= MatchesRequiredPerTile && CanBottomBarAcceptExtraTiles(5 - inBar, true);
}

int SolverBoard::AvailableOfKind(int sharedId) const
{
    return static_cast<int>(
        std::ranges::count_if(availableTiles, [&](int tile) { return Tile(tile).sharedId == sharedId; }));
}

// Draws among the target kinds if the list has some, else among all of it. The list must not be
// empty, or Next throws on the range from 0 to 0.
void SolverBoard::PlayRandomInList_Threaded(const std::vector<int>& list)
{
    thread_local std::vector<int> targets;
    targets.clear();
    for (const int tile : list)
    {
        if (IsTargetKind(Tile(tile).sharedId))
            targets.push_back(tile);
    }
    const std::vector<int>& from = targets.empty() ? list : targets;
    PlayTile(from.at(static_cast<std::size_t>(random.Next(0, static_cast<int>(from.size())))));
}

// Finds or opens the record of the tile's kind; only the first candidateCount entries belong to
// this turn. The returned reference holds until a later call grows candidates. With hard, a tile
// deeper than layer 1 opens a record but is not counted.
SolverBoard::BoardCandidate& SolverBoard::CheckBoardCandidate(int tile, int layer, bool hard)
{
    const int kind = Tile(tile).sharedId;
    auto& candidates = _turn.candidates;
    const auto first = candidates.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(_turn.candidateCount);
    auto record = std::find_if(first, last, [&](const BoardCandidate& entry) { return entry.kind == kind; });
    if (record == last)
    {
        if (_turn.candidateCount == candidates.size())
            candidates.emplace_back();
        // emplace_back may have invalidated the iterators above, so begin is asked again.
        record = candidates.begin() + static_cast<std::ptrdiff_t>(_turn.candidateCount++);
        record->kind = kind;
        record->tilesChecked.clear();
        record->onBottom = GetBottomBarCountOfTileType(kind);
        record->onAvailable = 0;
        record->onLayerDown = 0;
    }
    if (layer == 0)
        record->AddToAvailable(tile);
    else if (!hard || layer == 1)
        record->AddToLayerDown(tile);
    return *record;
}

// True means a tile was played and the caller must end its turn. False means the tiles only joined
// mashUpTiles, each once, and the next rule may follow. A list that is played at once must not be
// empty.
bool SolverBoard::ApplyFollowUpRulesAndPlay(const std::vector<int>& firstList, bool makePlay)
{
    if (makePlay || _settings.deterministicAI)
    {
        PlayRandomInList_Threaded(firstList);
        return true;
    }
    for (const int tile : firstList)
    {
        if (!Holds(_turn.mashUpTiles, tile))
            _turn.mashUpTiles.push_back(tile);
    }
    return false;
}

// Covering tiles that are themselves covered cannot be played and are dropped. In the pooled
// policy a tile in tilesBelow was found through a free blocker, so at least that one remains.
bool SolverBoard::ApplyFollowUpRulesAndPlayFromBlocker(const std::vector<Blocker>& blockers, bool makePlay)
{
    std::vector<int>& free = _turn.free;
    free.clear();
    for (const Blocker& blocker : blockers)
    {
        if (IsAvailable(blocker.tile))
            free.push_back(blocker.tile);
    }
    return ApplyFollowUpRulesAndPlay(free, makePlay);
}

// Files the blocker, since it can be played now and the tile below cannot. A blocker over several
// tiles can end up in both lists.
void SolverBoard::NoteTripleChance(int blocker, int tile)
{
    if (CanImmediateMatch3BeMadeWithBottomBar(tile))
    {
        if (!Holds(_turn.immediate, blocker))
            _turn.immediate.push_back(blocker);
    }
    else if (CanMakeMatch3BetweenBottomBarAndBoard(tile) && !Holds(_turn.barAndBoard, blocker))
        _turn.barAndBoard.push_back(blocker);
}

void SolverBoard::FindBlockers()
{
    for (const int tile : availableTiles)
    {
        if (!Tile(tile).blocking.empty())
            _turn.blockers.push_back(tile);
    }
}

// Returns places in candidates, not records. The result is the shared _turn.order, which the next
// call overwrites, so do not call this while walking an earlier result.
const std::vector<std::size_t>& SolverBoard::OrderBy(int BoardCandidate::* count)
{
    auto& order = _turn.order;
    order.resize(_turn.candidateCount);
    for (std::size_t place = 0; place < order.size(); ++place)
        order[place] = place;
    StableSortDescending(order, [&](std::size_t place) { return _turn.candidates[place].*count; });
    return order;
}

// Works towards the last tile of kinds that have two in the bar: plays it if it is free, else a
// tile that covers it.
bool SolverBoard::PlayForKindsInBar(bool hard)
{
    const auto& order = OrderBy(&BoardCandidate::onBottom);
    if (order.empty() || _turn.candidates[order.front()].onBottom < 2)
        return false;
    for (const std::size_t place : order)
    {
        const BoardCandidate& record = _turn.candidates[place];
        // The order descends, so no later kind has two in the bar either.
        if (record.onBottom < 2)
            return false;
        if (record.onAvailable >= 1)
        {
            for (const int id : record.tilesChecked)
            {
                // tilesChecked mixes both layers. This keeps the free tiles, and for the pooled
                // policy just those that cover something.
                const auto& from = hard ? availableTiles : _turn.blockers;
                if (!Holds(from, id) || !CanBottomBarAcceptExtraTiles(1, true))
                    continue;
                _turn.single.assign(1, id);
                if (ApplyFollowUpRulesAndPlay(_turn.single, hard))
                    return true;
            }
        }
        else if (record.onLayerDown >= 1)
        {
            for (const int id : record.tilesChecked)
            {
                if (!Holds(_turn.tilesBelow, id))
                    continue;
                const TesterTile& below = Tile(id);
                if (hard && !AllLyingOnAreAvailable(below))
                    continue;
                // Two covering tiles need three places: their own and one for the tile below.
                if (CanBottomBarAcceptExtraTiles(static_cast<int>(below.blockedBy.size()) + 1, true) &&
                    ApplyFollowUpRulesAndPlayFromBlocker(below.blockedBy, false))
                    return true;
            }
        }
    }
    return false;
}

// Wants two tiles of a kind at hand and another one layer down, and plays a tile that covers it.
// The hard policy counts tiles in the bar towards the two; the pooled one wants exactly two free
// blockers.
bool SolverBoard::PlayForPairs(bool hard)
{
    const auto& order = OrderBy(&BoardCandidate::onAvailable);
    if (order.empty() || (!hard && _turn.candidates[order.front()].onAvailable < 2))
        return false;
    for (const std::size_t place : order)
    {
        const BoardCandidate& record = _turn.candidates[place];
        const bool fits = hard ? record.onBottom + record.onAvailable >= 2 && record.onLayerDown != 0
                               : record.onAvailable == 2 && record.onLayerDown >= 1;
        if (!fits)
            continue;
        for (const int id : record.tilesChecked)
        {
            if (!Holds(_turn.tilesBelow, id))
                continue;
            const TesterTile& below = Tile(id);
            const int others = static_cast<int>(std::ranges::count_if(
                below.blockedBy, [&](const Blocker& edge) { return Tile(edge.tile).sharedId != below.sharedId; }));
            // Covers of the same kind help the triple, so only the others cost extra room. One
            // other cover and one of the kind in the bar need 1 - 1 + 3 = 3 places.
            if (CanBottomBarAcceptExtraTiles(others - record.onBottom + 3, true) &&
                ApplyFollowUpRulesAndPlayFromBlocker(below.blockedBy, false))
                return true;
        }
    }
    return false;
}

bool SolverBoard::AllLyingOnAreAvailable(const TesterTile& tile) const
{
    return std::ranges::all_of(tile.blockedBy, [&](const Blocker& edge) { return IsAvailable(edge.tile); });
}

// Plays one tile. With deterministicAI the first rule that fits ends the turn, so the order of the
// rules decides; without it the rules that fit pool their tiles and the last line draws from the
// pool.
void SolverBoard::CreatePoolOfGoodBlockerTilesAndPlay()
{
    _turn.Clear();
    FindBlockers();
    if (_turn.blockers.empty())
    {
        PlayRandomInList_Threaded(availableTiles);
        return;
    }

    for (const int blocker : _turn.blockers)
    {
        CheckBoardCandidate(blocker, 0, false);
        for (const Blocker& edge : Tile(blocker).blocking)
        {
            const TesterTile& below = Tile(edge.tile);
            const bool visible = below.IsVisibleFromTop();
            if (visible)
            {
                CheckBoardCandidate(edge.tile, 1, false);
                if (!Holds(_turn.tilesBelow, edge.tile))
                    _turn.tilesBelow.push_back(edge.tile);
            }
            // Playing a single blocker frees the tile below, so its triple can be reckoned with
            // now. Tiles under several blockers are left to the rules by kind.
            if (below.HasSingleBlocker() && visible)
                NoteTripleChance(blocker, edge.tile);
        }
    }

    if (!_turn.immediate.empty() && ApplyFollowUpRulesAndPlay(_turn.immediate, false))
        return;
    if (PlayForKindsInBar(false) || PlayForPairs(false))
        return;
    if (!_turn.barAndBoard.empty() && ApplyFollowUpRulesAndPlay(_turn.barAndBoard, false))
        return;

    // Kinds that lie mostly below.
    std::vector<int>& below = _turn.below;
    std::vector<int>& free = _turn.free;
    for (const std::size_t place : OrderBy(&BoardCandidate::onAvailable))
    {
        const BoardCandidate& record = _turn.candidates[place];
        // Both cases come to at least three tiles of the kind: 0 + 3 or 1 + 2.
        const bool qualifies = (record.onAvailable == 0 && record.onLayerDown >= 3) ||
                               (record.onAvailable == 1 && record.onLayerDown >= 2);
        if (!qualifies)
            continue;
        below.clear();
        free.clear();
        int others = 0;
        for (const int id : record.tilesChecked)
        {
            if (Holds(_turn.tilesBelow, id))
                below.push_back(id);
        }
        for (const int id : below)
        {
            for (const Blocker& edge : Tile(id).blockedBy)
            {
                if (!IsAvailable(edge.tile))
                    continue;
                // A tile that covers two of these is entered twice and, if its kind differs,
                // counted twice in others. That asks for more room and makes it likelier to be
                // drawn when the list is played directly.
                free.push_back(edge.tile);
                if (Tile(edge.tile).sharedId != Tile(id).sharedId)
                    ++others;
            }
        }
        if (below.empty())
            continue;
        if (CanBottomBarAcceptExtraTiles(others - record.onBottom + 3, true) && ApplyFollowUpRulesAndPlay(free, false))
            return;
    }

    // blockers has entries here, since the case without any returned at the start.
    PlayRandomInList_Threaded(_turn.mashUpTiles.empty() ? _turn.blockers : _turn.mashUpTiles);
}

}
