/*
 * Loads scenes by name, by running their registered build functions inside `BuildThenCreate`.
 * `Load` waits for a turn that `RunPendingLoads` hands out and then does the same as `LoadNow`.
 * While a builder runs, `building` names the home of new roots; otherwise `active` does.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"
#include "runtime/exception.h"

#include <algorithm>
#include <map>

namespace Tumbletile::Scenes
{
namespace
{

struct State
{
    std::map<std::string, std::function<void()>> builders;
    std::vector<std::string> loaded;
    std::vector<TaskSource<>> turns;
    std::string active;
    std::string building;
    Event<const std::string&, LoadMode> onLoaded;
};

State& Shared()
{
    static auto& state = *new State;
    return state;
}

Task<> NextFrameStart()
{
    // Each waiting load gets its own source, and they resume in the order of their calls.
    return Shared().turns.emplace_back().GetTask();
}

void UnloadNow(const std::string& name)
{
    Lifecycle::Get().DestroyRootsOf(name);
    std::erase(Shared().loaded, name);
}

}

void Register(std::string name, std::function<void()> build)
{
    Shared().builders[std::move(name)] = std::move(build);
}

Task<> Load(std::string name, LoadMode mode)
{
    co_await NextFrameStart();
    LoadNow(name, mode);
}

void LoadNow(const std::string& name, LoadMode mode)
{
    auto& state = Shared();
    // Looked up before anything is unloaded, so an unknown name leaves the loaded scenes in place.
    const auto builder = state.builders.find(name);
    if (builder == state.builders.end())
        throw ArgumentException("There is no scene named " + name);
    if (mode == LoadMode::Single)
    {
        // A copy, because `UnloadNow` erases from `loaded`.
        for (const auto& old : std::vector(state.loaded))
            UnloadNow(old);
        state.active = name;
    }
    state.loaded.push_back(name);
    BuildThenCreate([&] {
        state.building = name;
        Guarded(builder->second);
        // Cleared before the creation hooks run, so roots made by those hooks belong to the active
        // scene.
        state.building.clear();
    });
    OnLoaded().InvokeGuarded(name, mode);
}

bool IsLoaded(const std::string& name)
{
    return std::ranges::count(Shared().loaded, name) > 0;
}

Event<const std::string&, LoadMode>& OnLoaded()
{
    return Shared().onLoaded;
}

const std::string& HomeOfNewObjects()
{
    return Shared().building.empty() ? Shared().active : Shared().building;
}

bool HasPendingLoads()
{
    return !Shared().turns.empty();
}

void RunPendingLoads()
{
    // Swapped out first: a load requested by a resumed one waits for the next call.
    for (const auto& turn : std::exchange(Shared().turns, {}))
        turn.SetResult();
}

}
