#pragma once

#include "tools/solver/random_generator.h"
#include "tools/solver/tester_tile.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tumbletile::Tester
{

struct LevelBlueprint;

/// The solver's own model of one board of a layered level, with the play policies that take its tiles. It is
/// rebuilt from the blueprint for every attempt, on plain indices: a tile is known by its unique id, which is also
/// its place in the tile array. One worker owns a board.
class SolverBoard
{
public:
    static constexpr int BottomBarLimit = 7;
    static constexpr int MatchesRequiredPerTile = 3;

    struct Settings
    {
        bool showPlayLogs = false;
        bool useHardAI = true;
        bool deterministicAI = true;
        /// Note every play of an attempt, for a replay file.
        bool recordPlays = false;
    };

    /// What a blueprint gives every attempt: the tiles with their covers, and the targets. Throws for a blueprint
    /// whose unique ids are not exactly 0 to N - 1.
    struct Blueprint
    {
        /// By unique id; kinds as the blueprint wrote them.
        std::vector<TesterTile> tiles;
        /// The unique ids in the order of the blueprint's map.
        std::vector<int> mapOrder;
        /// The kinds in the order of the blueprint's map.
        std::vector<int> kinds;
        /// Target kinds first, then the others; each part by unique id.
        std::vector<int> boardOrder;
        std::vector<std::pair<int, int>> objectives;

        static std::shared_ptr<const Blueprint> From(const LevelBlueprint& blueprint);
    };

    SolverBoard(std::shared_ptr<const Blueprint> blueprint, Settings settings);

    // Building an attempt, in this order.
    void ResetAttempt();
    void CreateTilesFromBlueprint();
    void SetObjectives();
    void ShuffleTilesAccordingToSeed(int seed);
    /// All four, for one seed.
    void BuildAttempt(int seed);

    void PlayTile(int tile);
    void SetTileAsAvailable(int tile) { availableTiles.push_back(tile); }
    int GetBottomBarCountOfTileType(int sharedID) const;
    void CheckBottomBar(int tile);
    /// (over, won), always equal: won when nothing is left to play or every target is reached.
    std::pair<bool, bool> CheckGameWon() const;
    /// A full bar loses, even when the same play reached the targets.
    std::pair<bool, bool> CheckGameOver() const;

    // The play policies.
    void ResolveLevel_Simple(bool useHardAI);
    void ResolveLevel_Random();
    bool MakeEvidentMatch3PlaysThatAreComplete(const std::vector<std::pair<int, int>>& matchesOnBoard);
    void CreatePoolOfGoodBlockerTilesAndPlay();
    void PlayBestBlockerTileThatIsImmediateOrOneLayerBelow();
    /// A random tile of the list, of a target kind when the list has one.
    void PlayRandomInList_Threaded(const std::vector<int>& list);
    bool CanBottomBarAcceptExtraTiles(int extras, bool isInOrderToMakeAMatch) const;
    bool CanImmediateMatch3BeMadeWithBottomBar(int tile) const;
    bool CanMakeMatch3BetweenBottomBarAndBoard(int tile) const;

    TesterTile& Tile(int uniqueId) { return _tilesById[static_cast<std::size_t>(uniqueId)]; }
    const TesterTile& Tile(int uniqueId) const { return _tilesById[static_cast<std::size_t>(uniqueId)]; }
    int TileCount() const { return static_cast<int>(_tilesById.size()); }
    bool IsTargetKind(int sharedId) const;
    bool IsAvailable(int tile) const;
    const std::vector<int>& PlaysOfAttempt() const { return _plays; }

    /// The unique ids in board order.
    std::vector<int> tiles;
    std::vector<int> availableTiles;
    std::vector<int> bottomBarTiles;
    std::vector<int> tileImagesForShuffle;
    /// The unique ids played, each followed by ",".
    std::string attemptString;
    int playCount = 0;
    bool fail = false;
    /// Target kind to the tiles of it played.
    std::vector<std::pair<int, int>> objectiveProgress;
    RandomGenerator random;

private:
    /// The tally of one kind during a policy turn.
    struct BoardCandidate
    {
        int kind = 0;
        std::vector<int> tilesChecked;
        int onBottom = 0;
        int onAvailable = 0;
        int onLayerDown = 0;

        bool AddToAvailable(int uniqueId);
        bool AddToLayerDown(int uniqueId);
    };

    /// What a policy turn gathers; kept between turns only for its memory.
    struct Turn
    {
        std::vector<BoardCandidate> candidates;
        std::size_t candidateCount = 0;
        std::vector<int> mashUpTiles;
        std::vector<int> tilesBelow;
        std::vector<int> blockers;
        std::vector<int> immediate;
        std::vector<int> barAndBoard;
        std::vector<int> singleCover;
        std::vector<int> multiBlocker;
        std::vector<int> objectiveBlockers;
        std::vector<int> objectiveTilesBelow;
        std::vector<int> availableTargets;
        std::vector<std::size_t> order;
        // Scratch lists, kept for their memory: an attempt plays hundreds of turns.
        std::vector<int> free;
        std::vector<int> below;
        std::vector<int> single;
        std::vector<int> chosen;
        std::vector<std::pair<int, int>> matches;

        void Clear();
    };

    void MarkAsPlayed(int tile);
    void LogPlay(const TesterTile& tile, bool completedObjective);
    BoardCandidate& CheckBoardCandidate(int tile, int layer, bool hard);
    bool ApplyFollowUpRulesAndPlay(const std::vector<int>& firstList, bool makePlay);
    bool ApplyFollowUpRulesAndPlayFromBlocker(const std::vector<Blocker>& blockers, bool makePlay);
    void FindBlockers();
    /// A blocker on a single-cover tile that shows: it may make a triple with the bar, or with the bar and the board.
    void NoteTripleChance(int blocker, int tile);
    /// The tallies, highest of that count first.
    const std::vector<std::size_t>& OrderBy(int BoardCandidate::* count);
    bool Holds(const std::vector<int>& list, int tile) const;
    /// A stable sort for the few entries of a turn, which needs no memory of its own.
    template <class Item, class Key>
    static void StableSortDescending(std::vector<Item>& items, Key key);
    bool AllLyingOnAreAvailable(const TesterTile& tile) const;
    bool IsClear(const TesterTile& tile) const;
    int AvailableOfKind(int sharedId) const;
    int ObjectivesLeft() const;
    void PlayAll(const std::vector<int>& list);
    // The steps that the two policies share.
    bool PlayForKindsInBar(bool hard);
    bool PlayForPairs(bool hard);

    std::shared_ptr<const Blueprint> _blueprint;
    Settings _settings;
    std::vector<TesterTile> _tilesById;
    std::vector<int> _seededKinds;
    int _seededFor = -1;
    std::vector<int> _plays;
    std::vector<Blocker> _released;
    Turn _turn;
};

template <class Item, class Key>
void SolverBoard::StableSortDescending(std::vector<Item>& items, Key key)
{
    for (std::size_t next = 1; next < items.size(); ++next)
    {
        for (std::size_t place = next; place > 0 && key(items[place - 1]) < key(items[place]); --place)
            std::swap(items[place - 1], items[place]);
    }
}

}
