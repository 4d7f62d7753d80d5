#pragma once

#include "engine/ui/layout_group.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

/// Gives the grid on its object as many columns as fit, within limits.
class FlexibleColumnsGridLayoutAdapter final : public ComponentReferenceBehaviour<Ui::GridLayout>
{
public:
    FlexibleColumnsGridLayoutAdapter(int minColumnsCount, int maxColumnsCount)
        : _minColumnsCount(minColumnsCount), _maxColumnsCount(maxColumnsCount)
    {
    }

    void OnUpdate() override;

private:
    int _minColumnsCount;
    int _maxColumnsCount;
};

}
