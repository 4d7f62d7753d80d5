/*
 * Decides when components get their hooks and when destroyed objects give up their memory. New
 * components come in through `Introduce`, which refreshes them at once or holds them until the
 * outermost `Build` ends. `Enlist` queues a component for its start hook and for the frame hooks
 * it has, and `Run` works through one list per frame hook. Destruction takes three steps: requests
 * are queued, `DestroyPending` runs the last hooks and ends lifetimes, and `ReleaseMemory` drops
 * the pointers kept until then.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/world.h"
#include "runtime/uncaught.h"

namespace Tumbletile
{
namespace
{

constexpr std::array FrameHooks{FrameHook::FixedUpdate, FrameHook::Update, FrameHook::LateUpdate};
// Indexed by the value of `FrameHook`, so the order must match the enum.
constexpr std::array HookMethods{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};

constexpr std::size_t IndexOf(FrameHook hook)
{
    return static_cast<std::size_t>(hook);
}

constexpr unsigned BitOf(FrameHook hook)
{
    return 1u << IndexOf(hook);
}

std::shared_ptr<Component> Share(Component& component)
{
    return std::static_pointer_cast<Component>(component.shared_from_this());
}

}

Lifecycle& Lifecycle::Get()
{
    static auto& lifecycle = *new Lifecycle;
    return lifecycle;
}

unsigned Lifecycle::HookMask(bool hasFixedUpdate, bool hasUpdate, bool hasLateUpdate)
{
    return (hasFixedUpdate ? BitOf(FrameHook::FixedUpdate) : 0) | (hasUpdate ? BitOf(FrameHook::Update) : 0) |
           (hasLateUpdate ? BitOf(FrameHook::LateUpdate) : 0);
}

void Lifecycle::RunLastHooks(const Components& components)
{
    Components dying;
    // The flag is set while the list is gathered, so a component that comes twice, or again from
    // within a hook, gets its last hooks once.
    for (const auto& component : components)
        if (!std::exchange(component->_isDying, true))
            dying.push_back(component);
    for (const auto& component : dying)
        component->Refresh();
    for (const auto& component : dying)
        if (component->_isCreated)
            Guarded([&] { component->OnDestroy(); });
}

void Lifecycle::Introduce(const std::shared_ptr<Component>& component)
{
    component->_isHeld = true;
    component->OnAttach();
    // `OnAttach` has already run here, even inside a build; what waits is the refresh.
    if (_buildDepth > 0)
        return _held.push_back(component);
    component->_isHeld = false;
    component->Refresh();
}

void Lifecycle::Build(const std::function<void()>& build)
{
    std::exception_ptr error;
    ++_buildDepth;
    try
    {
        build();
    }
    catch (...)
    {
        error = std::current_exception();
    }
    // Only the outermost build takes the held list; an inner one gets an empty list and leaves its
    // components to the outer. The list is moved out before any hook runs, so a hook may start a
    // build of its own.
    const auto built = --_buildDepth == 0 ? std::exchange(_held, {}) : Components();
    if (error)
        std::rethrow_exception(error);

    // All are released first: a hook that activates a later part of the template expects it to be created by that.
    for (const auto& component : built)
        component->_isHeld = false;
    for (const auto& component : built)
        component->Refresh();
}

void Lifecycle::Enlist(Component& component)
{
    if (!component._isStarted)
        _unstarted.push_back(Share(component));
    // With `_frameHooks` 6 and `_listedHooks` 2, only bit 4 is left: the component joins the
    // `LateUpdate` list and is not entered twice for `Update`.
    for (const FrameHook hook : FrameHooks)
        if (component._frameHooks & ~component._listedHooks & BitOf(hook))
            _listed[IndexOf(hook)].push_back(Share(component));
    component._listedHooks = component._frameHooks;
}

void Lifecycle::RunStartHooks()
{
    // A start hook may enlist more components, so the list is swapped out and the loop repeats
    // until it stays empty. A component that is not running is dropped unstarted, and `Enlist` can
    // queue it again.
    while (!_unstarted.empty())
        for (const auto& component : std::exchange(_unstarted, {}))
            if (component->_isRunning && !std::exchange(component->_isStarted, true))
                Guarded([&] { component->OnStart(); });
}

void Lifecycle::Run(FrameHook hook)
{
    // Starting comes first, since the loop below skips what has not started. A new component that
    // a hook enables during that loop therefore waits for the next run.
    RunStartHooks();
    auto& listed = _listed[IndexOf(hook)];
    // Stopped components leave the list here, not when they stop. Clearing the bit lets `Enlist`
    // add them again.
    std::erase_if(listed, [hook](const auto& component) {
        if (!component->_isRunning)
            component->_listedHooks &= ~BitOf(hook);
        return !component->_isRunning;
    });

    // By index, since a hook may enable further components.
    for (std::size_t index = 0; index < listed.size(); ++index)
        if (Component& component = *listed[index]; component._isRunning && component._isStarted)
            Guarded([&] { (component.*HookMethods[IndexOf(hook)])(); });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& notify)
{
    Components components;
    for (const auto& root : _roots)
        root->CollectSubtree(components);
    for (const auto& component : components)
        if (component->_isCreated && !component->_isDying && component->_owner->ActiveInHierarchy())
            Guarded([&] { notify(*component); });
}

void Lifecycle::DestroyLater(SceneObject& object)
{
    _doomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component)
{
    _doomedComponents.push_back(Share(component));
}

void Lifecycle::DestroyPending()
{
    // Last hooks may doom more objects or components, hence the outer loop.
    while (!_doomedObjects.empty() || !_doomedComponents.empty())
    {
        for (const auto& object : std::exchange(_doomedObjects, {}))
            if (object)
                object->DestroyNow();
        for (const auto& component : std::exchange(_doomedComponents, {}))
        {
            RunLastHooks({component});
            if (component->_owner)
                std::erase(component->_owner->_components, component);
            Retire(component);
            World::MarkChanged();
        }
    }
}

void Lifecycle::Retire(const std::shared_ptr<Component>& component)
{
    component->EndLifetime();
    KeepUntilFrameEnds(component);
}

void Lifecycle::KeepUntilFrameEnds(std::shared_ptr<Object> object)
{
    _remains.push_back(std::move(object));
}

void Lifecycle::ReleaseMemory()
{
    // Moved out first, so a destructor that adds to `_remains` does not touch the list being
    // freed.
    const auto released = std::exchange(_remains, {});
}

void Lifecycle::DestroyRootsOf(const std::string& scene)
{
    // A copy, because `DestroyNow` erases each root from `_roots`.
    auto roots = _roots;
    std::erase_if(roots, [&](const auto& root) { return root->_scene != scene; });
    DestroyTogether(roots);
}

void Lifecycle::DestroyAll()
{
    // A last hook may create new roots, so this repeats until none remain.
    while (!_roots.empty())
        DestroyTogether(std::vector(_roots));
    _listed = {};
    _unstarted.clear();
    _doomedComponents.clear();
    ReleaseMemory();
}

void Lifecycle::DestroyTogether(const std::vector<std::shared_ptr<SceneObject>>& roots)
{
    Components components;
    for (const auto& root : roots)
        root->CollectSubtree(components);
    RunLastHooks(components);
    for (const auto& root : roots)
        root->DestroyNow();
}

}
