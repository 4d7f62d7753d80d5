#pragma once

#include "engine/scene/template.h"
#include "runtime/ordered_map.h"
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

    void OnCreate() override;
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
};

}
