/*
 * Shows the progress of one level's search as a row with a button, and lets worker threads change
 * it. A worker calls the channel, which queues the change for the main thread; there the row's own
 * method of the same name sets the labels, color and button. The channel can outlive the row, and
 * changes that arrive after that are dropped.
 */
#include "tools/tester/distribution_info_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/threading/thread_manager.h"
#include "runtime/format.h"

namespace Tumbletile::Tester
{

void DistributionInfoView::Channel::SwitchState(SolverButtonState state) const
{
    Post([state](DistributionInfoView& row) { row.SwitchState(state); });
}

void DistributionInfoView::Channel::UpdateUI(int currentDistribution, int uniqueTilesAdjust,
                                             std::string searchState) const
{
    // The text is moved into the closure, which owns it until the main thread runs the change,
    // long after the worker's call may have returned.
    Post([=, text = std::move(searchState)](DistributionInfoView& row) {
        row.UpdateUI(currentDistribution, uniqueTilesAdjust, text);
    });
}

void DistributionInfoView::Channel::Post(std::function<void(DistributionInfoView&)> change) const
{
    // Only the main thread reads the row's reference, so the worker copies nothing but this channel.
    ThreadManager::Instance().RunOnMainThread([self = shared_from_this(), change = std::move(change)] {
        if (self->_row)
            change(*self->_row);
    });
}

void DistributionInfoView::Setup(const std::string& levelHash, int levelIndex)
{
    _wiring.hashText->SetText(levelHash);
    _wiring.levelIndexText->SetText(Format(LevelIndexString, levelIndex));
    SwitchState(SolverButtonState::Waiting);
}

void DistributionInfoView::SwitchState(SolverButtonState state)
{
    struct Look
    {
        std::string_view text;
        // A pointer to member, so that one constant table serves all rows while each row supplies
        // its own colors.
        Color DistributionInfoView::* color;
        bool interactable;
    };
    // Indexed by the state's numeric value, so the entries must stay in the order of
    // SolverButtonState. States that end the search turn the button off.
    static constexpr Look Looks[] = {
        {"Waiting, click to Cancel", &DistributionInfoView::_waitingColor, true},
        {"Stop(Fallback)", &DistributionInfoView::_inProgressColor, true},
        {"Stop(Groups)", &DistributionInfoView::_completedColor, true},
        {"Stop(ALL)", &DistributionInfoView::_completedColor, true},
        {"Completed", &DistributionInfoView::_completedColor, false},
        {"Completed ALL", &DistributionInfoView::_completedColor, false},
        {"Canceled", &DistributionInfoView::_canceledColor, false},
        {"Finished without finding the target", &DistributionInfoView::_warningColor, false},
    };
    const auto index = static_cast<std::size_t>(state);
    // A value past the table leaves both the stored state and the look as they were.
    if (index >= std::size(Looks))
        return;
    _state = state;
    SetTextAndColor(std::string(Looks[index].text), this->*Looks[index].color, Looks[index].interactable);
}

void DistributionInfoView::SetTextAndColor(const std::string& text, Color color, bool interactable)
{
    _wiring.stopButtonText->SetText(text);
    _wiring.buttonImage->SetColor(color);
    _wiring.stopButton->SetInteractable(interactable);
}

void DistributionInfoView::UpdateUI(int currentDistribution, int uniqueTilesAdjust, const std::string& searchState)
{
    _wiring.distributionText->SetText(Format(DistributionString, currentDistribution, _totalDistributions));
    _wiring.uniqueTilesAttemptText->SetText(Format(UniqueTilesAttemptString, uniqueTilesAdjust));
    _wiring.searchingStateText->SetText(searchState);
}

std::shared_ptr<const DistributionInfoView::Channel> DistributionInfoView::MakeChannel()
{
    // The channel must be owned by a shared pointer, since Post calls shared_from_this, which
    // throws without one.
    return std::shared_ptr<const Channel>(new Channel(Ref<DistributionInfoView>(this)));
}

}
