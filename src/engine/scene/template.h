#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

namespace Tumbletile
{

/// Builds a subtree under the given parent and returns its main component. A function that takes a `Ui::Node` fits.
template <class T>
using Template = std::function<Ref<T>(Ref<SceneObject> parent)>;

/// Runs `build`, and only then the creation hooks of the components it added, in the order it added them. Inside
/// another build the hooks wait for that one.
void BuildThenCreate(const std::function<void()>& build);

/// Calls a template, or any function that builds objects, through `BuildThenCreate`.
template <class Build, class... Args>
auto Instantiate(const Build& build, Args&&... args)
{
    using Result = decltype(build(std::forward<Args>(args)...));
    if constexpr (std::is_void_v<Result>)
        BuildThenCreate([&] { build(std::forward<Args>(args)...); });
    else
    {
        std::optional<Result> built;
        BuildThenCreate([&] { built.emplace(build(std::forward<Args>(args)...)); });
        return std::move(*built);
    }
}

}
