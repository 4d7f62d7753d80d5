#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{
class SceneObject;
}

namespace Tumbletile::Tester
{

class DistributionInfoView;
class TesterController;

/// The tester's screen: what a pass will test, its two commands, and a progress row for each solver.
Ref<TesterController> BuildTesterScreen();

Ref<DistributionInfoView> BuildDistributionInfoView(Ref<SceneObject> parent);

}
