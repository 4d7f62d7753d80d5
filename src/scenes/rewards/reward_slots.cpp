/*
 * Builds eight cells in two rows of four and opens as many of them as there are rewards.
 * `SlotsFor` picks the slots, and `AdjustHorizontalLayoutGroup` first closes what an earlier call
 * opened and then activates the chosen cells.
 */
#include "scenes/rewards/reward_slots.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int RowLength = RewardSlots::Capacity / 2;
constexpr float CellSize = 210;

void SetSpacing(const Ui::Node& row, bool isFull)
{
    row.Get<Ui::RowLayout>()->SetOptions(
        {.spacing = isFull ? RewardSlots::FourRewardsSpacing : RewardSlots::NormalSpacing});
}

}

RewardSlots::RewardSlots(Ui::Node parent)
{
    const auto rows = parent.Column({.spacing = 30}).Named("Rewards").CenterAt(Ui::Anchor::Center, {0, 510}).NoTaps();
    _above = rows.Row();
    _below = rows.Row();
    for (int index = 0; index < Capacity; ++index)
    {
        const auto cell = (index < RowLength ? _below : _above).Child("Cell").Size(CellSize);
        _targetPositions.push_back(cell.Child("Slot").Size(CellSize).CenterAt(Ui::Anchor::Center));
    }
}

std::vector<int> RewardSlots::SlotsFor(int count)
{
    // More rewards than slots are cut to eight, so the list returned can be shorter than the count
    // asked for.
    count = std::min(count, Capacity);
    // Five and six are split with three below, which looks better than four.
    const int below = count == 5 || count == 6 ? 3 : RowLength;
    std::vector<int> slots;
    // With five rewards three go below: 0, 1 and 2 keep their index, and 3 and 4 become slots 4
    // and 5. With seven, four go below and the rest take 4, 5 and 6.
    for (int index = 0; index < count; ++index)
        slots.push_back(index < below ? index : RowLength + index - below);
    return slots;
}

std::vector<Ref<Ui::RectTransform>> RewardSlots::AdjustHorizontalLayoutGroup(int count) const
{
    Clear();
    _above.Active(count > RowLength);
    SetSpacing(_above, count >= Capacity);
    SetSpacing(_below, count >= RowLength);

    std::vector<Ref<Ui::RectTransform>> slots;
    for (const int index : SlotsFor(count))
    {
        // Only the cell is activated, so that the row makes room for it. The slot inside stays
        // hidden, as `Clear` left it, until the caller shows it.
        _targetPositions.at(index)->Parent()->SetActive(true);
        slots.push_back(_targetPositions.at(index));
    }
    return slots;
}

void RewardSlots::Clear() const
{
    for (const Ui::Node& slot : _targetPositions)
    {
        slot.Hidden()->DestroyChildren();
        slot->Parent()->SetActive(false);
    }
}

}
