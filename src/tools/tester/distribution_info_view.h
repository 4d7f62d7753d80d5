#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "runtime/enum_names.h"

#include <functional>
#include <memory>

namespace Tumbletile::Ui
{
class Button;
class Image;
class Label;
}

namespace Tumbletile::Tester
{

enum class SolverButtonState
{
    Waiting,
    SearchingForFallback,
    SearchingForGroups,
    SearchingButFoundAll,
    Completed,
    CompletedAll,
    Canceled,
    Warning,
};
TUMBLETILE_ENUM_NAMES(SolverButtonState, Waiting, SearchingForFallback, SearchingForGroups, SearchingButFoundAll,
                      Completed, CompletedAll, Canceled, Warning);

/// The progress row of one solver: the level's hash and index, the seed counter, the adjustment of the number of
/// kinds, what it searches for, and a button that stops it. Its solver owns it.
class DistributionInfoView : public Component
{
public:
    static constexpr std::string_view LevelIndexString = "({0})";
    static constexpr std::string_view DistributionString = "Seed: <b>{0}/{1}</b>";
    static constexpr std::string_view UniqueTilesAttemptString = "Unique Tiles Attempt: {0}";

    struct Wiring
    {
        Ref<Ui::Label> hashText;
        Ref<Ui::Label> levelIndexText;
        Ref<Ui::Label> distributionText;
        Ref<Ui::Label> uniqueTilesAttemptText;
        Ref<Ui::Label> searchingStateText;
        Ref<Ui::Button> stopButton;
        Ref<Ui::Image> buttonImage;
        Ref<Ui::Label> stopButtonText;
    };

    /// How a worker reaches the row: each change waits for the main thread, and is dropped once the row is gone.
    class Channel : public std::enable_shared_from_this<Channel>
    {
    public:
        void SwitchState(SolverButtonState state) const;
        void UpdateUI(int currentDistribution, int uniqueTilesAdjust, std::string searchState) const;

    private:
        friend class DistributionInfoView;
        explicit Channel(Ref<DistributionInfoView> row) : _row(std::move(row)) {}
        void Post(std::function<void(DistributionInfoView&)> change) const;

        Ref<DistributionInfoView> _row;
    };

    explicit DistributionInfoView(Wiring wiring) : _wiring(std::move(wiring)) {}

    Color _waitingColor = {0, 0.65f, 0.7176f, 1};
    Color _inProgressColor = {0.7176f, 0.05f, 0, 1};
    Color _completedColor = {0, 0.7176f, 0.06f, 1};
    Color _canceledColor = {0, 0, 0, 1};
    Color _warningColor = {0.7176f, 0.6f, 0, 1};

    void Setup(const std::string& levelHash, int levelIndex);
    /// Any value that is no state changes nothing.
    void SwitchState(SolverButtonState state);
    void SetTextAndColor(const std::string& text, Color color, bool interactable);
    void SetTotalDistributions(int totalDistributions) { _totalDistributions = totalDistributions; }
    void UpdateUI(int currentDistribution, int uniqueTilesAdjust, const std::string& searchState);

    std::shared_ptr<const Channel> MakeChannel();
    SolverButtonState State() const { return _state; }
    const Wiring& Parts() const { return _wiring; }

private:
    Wiring _wiring;
    int _totalDistributions = 0;
    SolverButtonState _state = SolverButtonState::Waiting;
};

}
