#pragma once

#include "engine/scene/component.h"
#include "runtime/ordered_map.h"
#include "runtime/task.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumbletile::MahjongCommon
{
class TileView;
}

namespace Tumbletile::Tester
{

/// A replay file: its name without the extension, and its text.
struct TestedPlays
{
    std::string name;
    std::string text;
};

/// What a validator tells the game's level set-up: the replay's level number, and its seed and number of kinds.
struct ValidatorValues
{
    bool readingFromValidator = false;
    int seed = 0;
    int uniqueTiles = 0;
    std::string hash = {};
};

/// Replays an attempt that the solver recorded on the game's own board: after a delay it taps the tile views one by
/// one in the recorded order, as a player would. It sits in a scene with the board.
class TesterValidator : public Component
{
public:
    struct Wiring
    {
        std::optional<TestedPlays> TestedPlays = {};
        Ref<SceneObject> Board = {};
        bool useTestedPlay = false;
        float timeToStart = 10;
        float timeBetweenPlays = 1;
    };

    /// For the whole process, once a validator has been made.
    static ValidatorValues& Published();
    /// The values that a replay's name gives. Throws for a name of fewer than three parts.
    static ValidatorValues ReadReplayName(std::string_view name);

    explicit TesterValidator(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Reads the replay's name. Throws for one of fewer than three parts.
    void OnCreate() override;
    void OnStart() override;

    void SolveLevelAutomatically();
    void PrepareListOfTiles();
    void PrepareListOfPlays();

    const OrderedMap<int, Ref<MahjongCommon::TileView>>& Tiles() const { return tiles; }
    const std::vector<int>& PlayOrder() const { return playOrder; }
    bool IsDone() const { return _done; }

private:
    Task<> StartAfterDelay();
    Task<> MakePlayAutomatically();

    Wiring _wiring;
    OrderedMap<int, Ref<MahjongCommon::TileView>> tiles;
    std::vector<int> playOrder;
    bool _done = false;
};

}
