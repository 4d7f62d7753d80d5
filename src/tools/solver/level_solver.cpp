#include "tools/solver/level_solver.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/logging/debug.h"
#include "runtime/log.h"
#include "tools/solver/seed_pass.h"
#include "tools/solver/solver_pool.h"
#include "tools/tester/classifier_input_config.h"
#include "tools/tester/target_seeds_level_data.h"
#include "tools/tester/tester_persistence.h"

namespace Tumbletile::Tester
{

void LevelSolver::Prepare(const TesterSettings& settings, std::shared_ptr<TargetSeedsLevelData> targetSeedResult,
                          SolverPool& pool)
{
    _distributionInfoView = Instantiate(_wiring.distributionInfoViewTemplate, _wiring.distributionInfoContainer);
    _distributionInfoView->Owner()->SetActive(true);
    _distributionInfoView->Setup(targetSeedResult->LevelBluePrint->levelHash,
                                 targetSeedResult->levelSeedData.displayLevelIndex);
    _distributionInfoView->Parts().stopButton->OnClick.Add(this, [this] {
        _distributionInfoView->SwitchState(SolverButtonState::Canceled);
        Cancel();
    });
    _distributionInfoView->SetTotalDistributions(settings.totalSeeds);

    _work = std::make_shared<Work>(
        Work::Settings{
            .showPlayLogs = settings.showPlayLogs,
            .useHardAI = settings.useHardAI,
            .deterministicAI = settings.deterministicAI,
            .writeSeedComparisonSheet = settings.writeSeedComparisonSheet,
            .writePlayValidator = settings.writePlayValidator,
            .totalSeedsToRun = settings.totalSeeds,
            .attemptsPerSeed = settings.attemptsPerSeed,
            .maxUniqueTileAdjustments = settings.maxUniqueTileAdjustments,
            .breakOnSeedsFound = settings.breakOnSeedsFound,
            .uniqueTilesAdjConstraints = settings.classifierInputConfig.uniqueTilesAdjConstraints,
            .journeyName = settings.classifierInputConfig.JourneyName(),
        },
        std::move(targetSeedResult), pool, _distributionInfoView->MakeChannel());
}

void LevelSolver::Run()
{
    _work->Run();
}

void LevelSolver::WriteDataToFile()
{
    _work->WriteDataToFile();
}

void LevelSolver::Cancel()
{
    _work->Cancel();
}

int LevelSolver::GlobalIndex() const
{
    return _work->Record().GlobalIndex;
}

const LevelBlueprint& LevelSolver::ActiveLevelBlueprint() const
{
    return *_work->Record().LevelBluePrint;
}

const std::string& LevelSolver::LevelBlueprintName() const
{
    return ActiveLevelBlueprint().levelHash;
}

const std::string& LevelSolver::JourneyName() const
{
    return _work->GetSettings().journeyName;
}

LevelSolver::Work::Work(Settings settings, std::shared_ptr<TargetSeedsLevelData> record, SolverPool& pool,
                        std::shared_ptr<const DistributionInfoView::Channel> row)
    : _settings(std::move(settings)), _record(std::move(record)), _pool(pool), _row(std::move(row))
{
}

void LevelSolver::Work::Cancel()
{
    Log::Info("Cancel Press");
    _cancellation.Cancel();
}

void LevelSolver::Work::CheckIfTaskWasCancelled() const
{
    if (_cancellation.IsCancellationRequested())
    {
        Log::Info("Cancel CheckIfTaskWasCancelled");
        throw OperationCanceledException("The solver was stopped.");
    }
}

void LevelSolver::Work::Show(SolverButtonState state) const
{
    if (_row)
        _row->SwitchState(state);
}

void LevelSolver::Work::DefineSolverState()
{
    if (_solverState == SolverState::FoundAll)
        return;
    if (!_record->HasFallBackSeed())
        _solverState = SolverState::SearchingForFallback;
    else
        _solverState = _record->HasAllGroups() ? SolverState::FoundAll : SolverState::SearchingForAllGroups;
}

void LevelSolver::Work::Run()
{
    _start = DateTime::Now();
    // A solver stopped before its turn came plays nothing.
    CheckIfTaskWasCancelled();
    while (RunPass())
    {
        LevelBlueprint& blueprint = *_record->LevelBluePrint;
        const int kinds = blueprint.CurrentUniqueTiles();
        const auto targets = static_cast<int>(blueprint.objectives.size());
        if (kinds - 1 > targets && std::abs(blueprint.levelUniqueTilesAdjust) < _settings.maxUniqueTileAdjustments)
        {
            blueprint.AdjustUniqueTiles(-1);
            continue;
        }
        StopTaskBecauseOfUniqueTilesLimit();
        return;
    }
}

bool LevelSolver::Work::RunPass()
{
    DefineSolverState();
    static constexpr SolverButtonState Searching[] = {SolverButtonState::SearchingForFallback,
                                                      SolverButtonState::SearchingForGroups,
                                                      SolverButtonState::SearchingButFoundAll};
    Show(Searching[static_cast<int>(_solverState.load())]);

    LevelBlueprint& blueprint = *_record->LevelBluePrint;
    const int kinds = blueprint.CurrentUniqueTiles();
    const int* done = _record->levelSeedData.SeedDataItemsCount.Find(kinds);
    int seed = done != nullptr ? *done : 0;

    const auto board = SolverBoard::Blueprint::From(blueprint);
    const SeedSettings seedSettings = {
        .board = {.showPlayLogs = _settings.showPlayLogs,
                  .useHardAI = _settings.useHardAI,
                  .deterministicAI = _settings.deterministicAI},
        .attemptsPerSeed = _settings.attemptsPerSeed,
        .writePlayValidator = _settings.writePlayValidator,
        .playValidatorSuccessOnly = _settings.playValidatorSuccessOnly,
        .repeatableRandom = _settings.repeatableRandom,
    };
    bool passGoesOn = true;
    PlaySeedPass(_pool, board, seed, _settings.totalSeedsToRun, seedSettings, _cancellation.Token(),
                 [&](SeedOutcome& outcome) {
                     CheckIfTaskWasCancelled();
                     if (outcome.replay)
                     {
                         TesterPersistence::WriteSolvedLevelPlay(ToText(_record->GlobalIndex), outcome.seed, kinds,
                                                                 *outcome.replay);
                         _taskCompleted = false;
                         passGoesOn = false;
                         return false;
                     }

                     _record->AddSeed(kinds, *outcome.data);
                     if (_row)
                         _row->UpdateUI(outcome.seed, blueprint.levelUniqueTilesAdjust,
                                        Format("FallBack: {0}\nGroups Found: {1}", _record->HasFallBackSeed(),
                                               _record->GroupString()));
                     if (_settings.breakOnSeedsFound)
                     {
                         _taskCompleted = _record->HasFallBackSeed();
                         if (_taskCompleted)
                         {
                             Show(SolverButtonState::Completed);
                             passGoesOn = false;
                             return false;
                         }
                     }
                     else
                         _taskCompleted = false;
                     return true;
                 });
    return passGoesOn;
}

void LevelSolver::Work::StopTaskBecauseOfUniqueTilesLimit()
{
    DefineSolverState();
    switch (_solverState.load())
    {
    case SolverState::SearchingForFallback:
        Debug::LogError(Format("({0}) Could not find the targets even with adjusting the unique tiles: ",
                               _record->LevelBluePrint->levelGlobalIndex) +
                        _record->LevelBluePrint->levelHash);
        Show(SolverButtonState::Warning);
        break;
    case SolverState::SearchingForAllGroups:
        Show(SolverButtonState::Completed);
        break;
    case SolverState::FoundAll:
        Show(SolverButtonState::CompletedAll);
        break;
    }
    _taskCompleted = true;
}

void LevelSolver::Work::WriteDataToFile()
{
    if (!_taskCompleted)
        return;
    try
    {
        const std::string& hash = _record->LevelBluePrint->levelHash;
        Debug::Log(Format("Level {0} ( {1} ) Completed", _record->levelSeedData.displayLevelIndex, hash));
        _record->ParseGroupInfo();
        TesterPersistence::WriteLevelSeedJson(_record->levelSeedData, hash, _settings.journeyName);
        if (_settings.writeSeedComparisonSheet)
            TesterPersistence::WriteSeedComparisonSheet(_record->levelSeedData, DateTime::Now() - _start);
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
    }
}

}
