#pragma once

#include "engine/scene/template.h"
#include "runtime/ordered_map.h"
#include "runtime/task.h"
#include "tools/tester/classifier_input_config.h"

#include <memory>

namespace Tumbletile::DataAssets
{
class Progression;
}

namespace Tumbletile::Ui
{
class Button;
class Label;
}

namespace Tumbletile::Tester
{

class LevelSolver;
class SolverScheduler;
class TargetSeedsLevelData;
struct LevelBlueprint;

/// The seed tester: it turns the levels of the tested progression into blueprints, starts one solver per level, a
/// set number at a time, and has each write its results when it ends. The tester scene owns it.
class TesterController : public Component
{
public:
    static constexpr std::array GroupPercentageRanges = {0, 10, 30, 50, 70, 90, 97, 100};

    struct Wiring
    {
        Template<LevelSolver> SolverTemplate;
        Ref<Ui::Button> runButton;
        Ref<Ui::Button> reportButton;
        Ref<Ui::Label> summaryText;
        Ref<Ui::Button> replayButton;
        Ref<Ui::Label> replayText;
        /// Hidden while a replay plays on the game's board.
        Ref<SceneObject> screen;
        Ref<Ui::Button> migrateButton;
        Ref<Ui::Label> databaseText;
    };

    explicit TesterController(Wiring wiring);
    ~TesterController() override;

    /// With `createSolvers` false it only reports the levels that are already done. Throws before starting any task
    /// when fewer than one solver may run at a time.
    void Run(bool createSolvers);
    /// The levels of the range or of the list of positions, by their 1-based global index.
    OrderedMap<int, std::shared_ptr<LevelBlueprint>> ParseLevelBlueprints() const;

    const Ref<DataAssets::Progression>& MainProgression() const { return _progression; }
    int MinClearanceOnLoss() const { return _settings.classifierInputConfig.minClearanceOnLoss; }
    const TesterSettings& Settings() const { return _settings; }
    /// Replaces the settings, for tests.
    void SetSettings(TesterSettings settings, Ref<DataAssets::Progression> progression);
    const std::vector<Ref<LevelSolver>>& Solvers() const { return _listSolvers; }
    const OrderedMap<int, std::shared_ptr<TargetSeedsLevelData>>& TargetSeedsResult() const
    {
        return _targetSeedsResult;
    }

    /// Plays a replay file on the game's board: the gameplay scene is loaded beside the tester, the replay's level is
    /// dealt there as the solver dealt it, and a validator taps its tiles.
    Task<> Replay(std::string file);
    /// Writes the tested levels, the tile themes and the tile kinds into the level database of the data folder's
    /// settings, and shows how that went.
    Task<> MigrateTestedLevels();
    /// The newest replay file, if any.
    std::optional<std::string> LatestReplay() const;
    /// Whether the last replay won its level; none before it ends.
    std::optional<bool> ReplayWon() const { return _replayWon; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void FillTargetSeedsResult();
    void ShowSummary();

    Wiring _wiring;
    TesterSettings _settings;
    Ref<DataAssets::Progression> _progression;
    std::vector<Ref<LevelSolver>> _listSolvers;
    OrderedMap<int, std::shared_ptr<TargetSeedsLevelData>> _targetSeedsResult;
    /// Those of earlier runs finish their tasks too.
    std::vector<std::unique_ptr<SolverScheduler>> _schedulers;
    std::optional<bool> _replayWon;
    /// Counts the solvers whose records have been written; only the main thread changes it.
    std::shared_ptr<int> _finished = std::make_shared<int>(0);
    int _finishedShown = 0;
};

}
