/*
 * Stores two pairs of position and size, and writes one pair to its own rectangle when told
 * whether the condition holds.
 */
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{

/// Switches its rectangle between two layouts.
class RectTransformAdapter final : public Ui::Element
{
public:
    // Positions are anchored positions and sizes are size deltas, so both are relative to the
    // rectangle's anchors.
    struct Wiring
    {
        Vector2 positionWhenConditionIsTrue;
        Vector2 positionWhenConditionIsFalse;
        Vector2 sizeWhenConditionIsTrue;
        Vector2 sizeWhenConditionIsFalse;
    };

    explicit RectTransformAdapter(Wiring layouts) : _layouts(layouts) {}

    // Nothing is applied before the first call, and the condition is not remembered, so the caller
    // has to call again whenever it changes.
    void AdaptForCondition(bool conditionIsTrue) const
    {
        Transform().SetAnchoredPosition(conditionIsTrue ? _layouts.positionWhenConditionIsTrue
                                                        : _layouts.positionWhenConditionIsFalse);
        Transform().SetSizeDelta(conditionIsTrue ? _layouts.sizeWhenConditionIsTrue
                                                 : _layouts.sizeWhenConditionIsFalse);
    }

private:
    Wiring _layouts;
};

}
