#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

/// The two rows in which a chest's rewards land. A slot lies in a cell that its row places, so the slot itself is free
/// to be moved.
class RewardSlots
{
public:
    static constexpr int Capacity = 8;
    static constexpr float NormalSpacing = 80;
    static constexpr float FourRewardsSpacing = 45;

    /// Builds the rows, above the middle of the parent.
    explicit RewardSlots(Ui::Node parent);

    /// Which slots that many rewards take: 0 to 3 are the lower row, and 4 to 7 the upper one.
    static std::vector<int> SlotsFor(int count);

    /// Makes room for that many rewards, and returns their slots, empty and hidden.
    std::vector<Ref<Ui::RectTransform>> AdjustHorizontalLayoutGroup(int count) const;
    void Clear() const;

private:
    Ui::Node _above;
    Ui::Node _below;
    std::vector<Ui::Node> _targetPositions;
};

}
