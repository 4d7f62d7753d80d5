#pragma once

#include "engine/scene/template.h"
#include "runtime/cancellation.h"
#include "runtime/date_time.h"
#include "tools/tester/distribution_info_view.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace Tumbletile::Tester
{

class SolverPool;
class TargetSeedsLevelData;
struct LevelBlueprint;
struct TesterSettings;

enum class SolverState
{
    SearchingForFallback,
    SearchingForAllGroups,
    FoundAll,
};

/// Tests one level of the tested progression: for every seed it plays the level a set number of times, files the
/// seed by how often it was won, and after a pass tries again with one tile kind fewer, within a limit. The seeds of
/// a pass are played on the solver pool's workers; the solver files them in seed order. The tester makes one per
/// level under test; its row shows how far it has come.
class LevelSolver : public Component
{
public:
    struct Wiring
    {
        Template<DistributionInfoView> distributionInfoViewTemplate;
        Ref<SceneObject> distributionInfoContainer;
    };

    /// What the solver's task works on. The task holds it, so that it outlives the solver's scene object.
    class Work;

    explicit LevelSolver(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// On the main thread: keeps the settings and makes the progress row.
    void Prepare(const TesterSettings& settings, std::shared_ptr<TargetSeedsLevelData> targetSeedResult,
                 SolverPool& pool);
    /// The body of the solver's task, on a worker. Throws OperationCanceledException when it was stopped.
    void Run();
    /// On the main thread, whatever the task's outcome: writes the level's record if the work is complete.
    void WriteDataToFile();
    void Cancel();

    int GlobalIndex() const;
    const std::string& LevelBlueprintName() const;
    const LevelBlueprint& ActiveLevelBlueprint() const;
    const std::string& JourneyName() const;
    const std::shared_ptr<Work>& TaskWork() const { return _work; }
    const Ref<DistributionInfoView>& Row() const { return _distributionInfoView; }

private:
    Wiring _wiring;
    std::shared_ptr<Work> _work;
    Ref<DistributionInfoView> _distributionInfoView;
};

class LevelSolver::Work
{
public:
    struct Settings
    {
        bool showPlayLogs = false;
        bool useHardAI = true;
        bool deterministicAI = true;
        bool writeSeedComparisonSheet = false;
        bool writePlayValidator = false;
        bool playValidatorSuccessOnly = true;
        int totalSeedsToRun = 0;
        int attemptsPerSeed = 0;
        int maxUniqueTileAdjustments = 0;
        bool breakOnSeedsFound = true;
        std::vector<int> uniqueTilesAdjConstraints = {};
        std::string journeyName = {};
        /// For tests: the seeds' random choices repeat on every run (SeedSettings::repeatableRandom).
        std::optional<std::uint64_t> repeatableRandom = {};
    };

    Work(Settings settings, std::shared_ptr<TargetSeedsLevelData> record, SolverPool& pool,
         std::shared_ptr<const DistributionInfoView::Channel> row);

    void Run();
    void WriteDataToFile();
    void Cancel();
    const CancellationToken& Token() const { return _cancellation.Token(); }

    bool TaskCompleted() const { return _taskCompleted; }
    SolverState State() const { return _solverState; }
    TargetSeedsLevelData& Record() const { return *_record; }
    const Settings& GetSettings() const { return _settings; }

private:
    /// Plays the seeds of one pass. False when the run ends within it.
    bool RunPass();
    void DefineSolverState();
    void StopTaskBecauseOfUniqueTilesLimit();
    void CheckIfTaskWasCancelled() const;
    void Show(SolverButtonState state) const;

    Settings _settings;
    std::shared_ptr<TargetSeedsLevelData> _record;
    SolverPool& _pool;
    std::shared_ptr<const DistributionInfoView::Channel> _row;
    CancellationSource _cancellation;
    DateTime _start;
    std::atomic<bool> _taskCompleted = false;
    std::atomic<SolverState> _solverState = SolverState::SearchingForFallback;
};

}
