/*
 * Hands the build to the shared `Lifecycle`, which tracks nesting.
 */
#include "engine/scene/template.h"

#include "engine/scene/lifecycle.h"

namespace Tumbletile
{

void BuildThenCreate(const std::function<void()>& build)
{
    Lifecycle::Get().Build(build);
}

}
