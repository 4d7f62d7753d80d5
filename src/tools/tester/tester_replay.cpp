/*
 * Plays a recorded game back on the real board. The file's name carries the level's position, the
 * seed and the number of kinds; a validator publishes them when it is created, and the controller
 * then rebuilds the solver's deal and opens the level with it. The validator taps the recorded
 * tiles while the controller waits for an end, after which the level is closed and the tester's
 * screen returns.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/waits.h"
#include "engine/storage/file.h"
#include "foundation/logging/debug.h"
#include "runtime/parse.h"
#include "scenes/scene_names.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/level_data/journeys/layered_progression.h"
#include "tools/solver/solver_board.h"
#include "tools/tester/level_blueprint.h"
#include "tools/tester/tester_controller.h"
#include "tools/tester/tester_persistence.h"
#include "tools/tester/tester_validator.h"

#include <filesystem>

// The tester's replays: the game's level set-up for a validator, and the replay itself.

namespace Tumbletile::Tester
{

namespace
{

namespace fs = std::filesystem;

/// The kind of every tile, by unique id, as the solver dealt the level for that seed and number of kinds.
std::vector<int> SolversDeal(const Level& level, int seed, int uniqueTiles)
{
    LevelBlueprint blueprint(level, level.globalLevelIndex);
    // The argument is a difference: 6 kinds wanted on a level that has 8 passes -2.
    blueprint.ForceUniqueTiles(uniqueTiles - blueprint.levelUniqueTiles);
    SolverBoard board(SolverBoard::Blueprint::From(blueprint), {});
    board.BuildAttempt(seed);
    std::vector<int> deal;
    // Ids run from 0 without gaps, so a tile's place in the list is its id.
    for (int id = 0; id < board.TileCount(); ++id)
        deal.push_back(board.Tile(id).sharedId);
    return deal;
}

}

std::optional<std::string> TesterController::LatestReplay() const
{
    const fs::path folder = TesterPersistence::PlayValidatorsFolder();
    std::optional<fs::path> latest;
    std::error_code missing;
    // With the error code a missing folder yields no entries in place of an exception, and the
    // result is then empty.
    for (const auto& entry : fs::directory_iterator(folder, missing))
    {
        // "11,345,6.txt" passes. "playLog.txt" has no commas, distribution logs fail on their
        // prefix, and half-written files end in ".part".
        const bool replay = entry.path().extension() == ".txt" &&
                            std::ranges::count(entry.path().stem().string(), ',') == 2 &&
                            !entry.path().filename().string().starts_with("Dist ");
        if (replay && (!latest || fs::last_write_time(entry) > fs::last_write_time(*latest)))
            latest = entry.path();
    }
    return latest ? std::optional(latest->string()) : std::nullopt;
}

Task<> TesterController::Replay(std::string file)
{
    _replayWon.reset();
    if (!Scenes::IsLoaded(SceneNames::Gameplay))
        co_await Scenes::Load(SceneNames::Gameplay, LoadMode::Additive);

    const auto board = LevelManager::Get();
    // The validator must exist before the published values are read below, since creating it fills
    // them from the file's name.
    const auto validator = Instantiate([&] {
        return SceneObject::Create("TesterValidator")
            ->Add<TesterValidator>({
                .TestedPlays = TestedPlays{.name = fs::path(file).stem().string(),
                                           .text = Tumbletile::File(file, Tumbletile::File::Mode::Read).ReadAll()},
                .Board = board->Owner(),
                .useTestedPlay = true,
                .timeToStart = _settings.timeToStart,
                .timeBetweenPlays = _settings.timeBetweenPlays,
            });
    });

    // The game's set-up for a validator: its values give the level's place, and the seed before the recorded one.
    const ValidatorValues& values = TesterValidator::Published();
    const Level& level = *_progression->levels.at(static_cast<std::size_t>(Parse<int>(values.hash)));
    // Adding 1 undoes the validator's step back: a file with seed 345 is published as 344 and
    // dealt as 345.
    const std::vector<int> deal = SolversDeal(level, values.seed + 1, values.uniqueTiles);
    _wiring.screen->SetActive(false);
    // The game gets its own copy of the level, so nothing it does to that copy reaches the
    // progression.
    GameplayManager::Get()->OpenLayeredLevel(std::make_shared<Level>(level), deal,
                                             [this](bool won) { _replayWon = won; });

    // Ends on whichever comes first: the validator is destroyed, it has played its whole list, or
    // the game reports a result.
    co_await WaitUntil([&] { return !validator || validator->IsDone() || _replayWon.has_value(); });
    // Leaves time for a result that arrives just after the last tap, before it is logged and the
    // level is closed.
    co_await Delay(1);
    Debug::Log(Format("Replay of {0}: {1}", file, _replayWon ? (*_replayWon ? "won" : "lost") : "not ended"));
    GameplayManager::Get()->CloseLayeredLevel();
    if (validator)
        validator->Owner()->Destroy();
    _wiring.screen->SetActive(true);
}

}
