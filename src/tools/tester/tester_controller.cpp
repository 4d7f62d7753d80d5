/*
 * Drives the tester's screen: it loads the settings and a progression, builds one seed record per
 * chosen level, and runs a solver for each record that still needs one. ParseLevelBlueprints picks
 * the levels, FillTargetSeedsResult wraps them in records, and Run hands the solvers' work to a
 * scheduler. Workers come back through the main thread, where results are written and a counter is
 * raised; OnUpdate watches that counter to refresh the summary.
 */
#include "tools/tester/tester_controller.h"

#include "engine/assets/json_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "foundation/threading/thread_manager.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include "tile_match/level_data/journeys/layered_progression.h"
#include "tools/leveldb/level_tiles_manager.h"
#include "tools/solver/level_solver.h"
#include "tools/solver/solver_pool.h"
#include "tools/tester/solver_scheduler.h"
#include "tools/tester/target_seeds_level_data.h"
#include "tools/tester/tester_persistence.h"
#include <filesystem>

namespace Tumbletile::Tester
{

TesterController::TesterController(Wiring wiring) : _wiring(std::move(wiring)) {}

TesterController::~TesterController() = default;

void TesterController::OnCreate()
{
    _settings = TesterSettings::Load();
    const std::string& file = _settings.classifierInputConfig.mainProgression;
    // A progression that is already registered under the journey's name takes precedence; the file
    // is used only when there is none.
    _progression = Assets::Find<DataAssets::Progression>(_settings.classifierInputConfig.JourneyName());
    if (!_progression)
        _progression = Assets::CreateFromJson<DataAssets::Progression>(
            "tester/" + _settings.classifierInputConfig.JourneyName(), file);
    // The records need the settings and the progression, and the summary shows how many records
    // there are, which fixes the order of these steps.
    FillTargetSeedsResult();
    ShowSummary();
    // Run and report share one method; the report starts no solvers and only logs the levels that
    // are already done.
    _wiring.runButton->OnClick.Add(this, [this] { Run(true); });
    _wiring.reportButton->OnClick.Add(this, [this] { Run(false); });
    _wiring.migrateButton->OnClick.Add(this, [this] { StartRoutine(MigrateTestedLevels()); });
    _wiring.replayButton->OnClick.Add(this, [this] {
        if (const auto file = LatestReplay())
            StartRoutine(Replay(*file));
    });
}

void TesterController::OnUpdate()
{
    // A finished solver may have written the first replay.
    if (const int finished = *_finished; finished != _finishedShown)
    {
        _finishedShown = finished;
        ShowSummary();
    }
}

void TesterController::OnDestroy()
{
    // Cancelling has to come before the schedulers go: their destructors work off the whole queue,
    // so otherwise closing would wait for every remaining level to be solved.
    for (const auto& solver : _listSolvers)
    {
        if (solver)
            solver->Cancel();
    }
    // Joins the solvers' threads; each stops at its next attempt.
    _schedulers.clear();
}

// Records depend on the journey, the range and the progression, so all of them are built anew,
// which also reads the stored records again.
void TesterController::SetSettings(TesterSettings settings, Ref<DataAssets::Progression> progression)
{
    _settings = std::move(settings);
    _progression = std::move(progression);
    FillTargetSeedsResult();
    ShowSummary();
}

void TesterController::FillTargetSeedsResult()
{
    _targetSeedsResult = {};
    const std::vector<int> groups(GroupPercentageRanges.begin(), GroupPercentageRanges.end());
    for (const auto& [index, blueprint] : ParseLevelBlueprints())
    {
        _targetSeedsResult.Add(index, std::make_shared<TargetSeedsLevelData>(
                                          blueprint, index, groups, _settings.classifierInputConfig.JourneyName()));
    }
}

void TesterController::ShowSummary()
{
    // Without a summary label the replay label and button are left alone as well.
    if (!_wiring.summaryText)
        return;
    const auto replay = LatestReplay();
    _wiring.replayText->SetText(replay ? std::filesystem::path(*replay).stem().string() : "No replay yet");
    _wiring.replayButton->SetInteractable(replay.has_value());
    _wiring.summaryText->SetText(Format("{0}: {1} levels\n{2} seeds x {3} attempts, {4} at a time on {5} threads\n{6}",
                                        _settings.classifierInputConfig.JourneyName(), _targetSeedsResult.size(),
                                        _settings.totalSeeds, _settings.attemptsPerSeed, _settings.maxConcurrentFiles,
                                        SolverPool::Shared().Threads(),
                                        _settings.useHardAI ? "Hard policy" : "Pooled policy"));
}

// Levels are numbered from 1 in the settings and from 0 in the progression. A range of 3 to 5
// takes places 2, 3 and 4; a list of "3, 7" replaces the range and takes places 2 and 6. The
// result follows the progression's order, not the list's.
OrderedMap<int, std::shared_ptr<LevelBlueprint>> TesterController::ParseLevelBlueprints() const
{
    const int first = _settings.rangeOfLevels.at(0);
    const int last = _settings.rangeOfLevels.at(1);
    std::vector<int> positions;
    const bool listed = !_settings.specificLevelsOVERRIDE.empty();
    if (listed)
    {
        for (const std::string& part : Strings::Split(_settings.specificLevelsOVERRIDE, ','))
            positions.push_back(TryParse<int>(Strings::Trim(part)).value_or(0) - 1);
    }

    OrderedMap<int, std::shared_ptr<LevelBlueprint>> blueprints;
    const auto& levels = _progression->levels;
    for (int place = 0; place < std::ssize(levels); ++place)
    {
        // Places only grow, so nothing after the end of the range can match; a list has to be
        // checked to the end.
        if (!listed && place > last - 1)
            break;
        const bool taken = listed ? std::ranges::find(positions, place) != positions.end() : place >= first - 1;
        if (!taken)
            continue;
        // Works on a copy, so that replaced tile settings do not reach the progression's own
        // level.
        Level level = *levels[static_cast<std::size_t>(place)];
        // A level whose choice of kinds does not match its number of them gets one that does.
        if (std::ssize(level.tileSettings.selectedTileScriptables) != level.tileSettings.uniqueTilesCount)
            level.tileSettings = LevelDatabase::LevelTilesManager::CreateTileSettings(level);
        auto blueprint = std::make_shared<LevelBlueprint>(level, level.globalLevelIndex);
        // The key is read before the pointer is moved away; within one call the order of the
        // arguments would not be guaranteed.
        const int key = blueprint->levelGlobalIndex;
        blueprints.Add(key, std::move(blueprint));
    }
    return blueprints;
}

void TesterController::Run(bool createSolvers)
{
    _listSolvers.clear();
    for (const auto& [index, record] : _targetSeedsResult)
    {
        // The fallback seed alone decides that a level is done, even if other groups are still
        // empty.
        if (_settings.breakOnSeedsFound && record->HasFallBackSeed())
        {
            Debug::Log(Format("Level {0} already done, skipping it", record->GlobalIndex));
            continue;
        }
        if (!createSolvers)
            continue;
        const auto solver = Instantiate(_wiring.SolverTemplate, Owner());
        solver->Owner()->SetActive(true);
        _listSolvers.push_back(solver);
        solver->Prepare(_settings, record, SolverPool::Shared());
    }
    if (!createSolvers)
        return;

    // Each run gets a scheduler of its own, which is kept until OnDestroy because destroying it
    // would block until its tasks are finished.
    SolverScheduler& scheduler =
        *_schedulers.emplace_back(std::make_unique<SolverScheduler>(_settings.maxConcurrentFiles));
    // Queuing is a second loop, so every row is prepared before the first solver starts.
    for (const auto& solver : _listSolvers)
    {
        auto work = solver->TaskWork();
        scheduler.Start([work, finished = _finished] {
            // No exception may leave the task, as the scheduler's thread does not catch.
            // Cancelling is an expected end and is not logged.
            try
            {
                work->Run();
            }
            catch (const OperationCanceledException&)
            {
            }
            catch (const std::exception& error)
            {
                Debug::LogException(error);
            }
            // This is reached after success, cancellation and failure alike, so each task is
            // written and counted. Writing comes first, so that a replay file is there when
            // OnUpdate notices the new count. The work and the counter are captured instead of the
            // controller, so this step does not touch the controller itself.
            ThreadManager::Instance().RunOnMainThread([work, finished] {
                work->WriteDataToFile();
                ++*finished;
            });
        });
    }
}

}
