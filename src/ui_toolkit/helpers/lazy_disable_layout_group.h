#pragma once

#include "engine/ui/layout_group.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

/// Lets the layout group on its object arrange its children once, and then frees them to be animated.
class LazyDisableLayoutGroup final : public ComponentReferenceBehaviour<Ui::LayoutGroup>
{
public:
    void RefreshLayout() { StartRoutine(Refresh()); }

    void OnEnable() override { RefreshLayout(); }
    void OnStart() override { RefreshLayout(); }

private:
    Task<> Refresh();
};

}
