#pragma once

#include "engine/scene/scene_object.h"

#include <array>

namespace Tumbletile
{

enum class FrameHook
{
    FixedUpdate,
    Update,
    LateUpdate,
};

/// The scene's own bookkeeping: the root objects, and which component is due for which hook. Nothing outside this
/// folder uses it.
class Lifecycle
{
public:
    using Components = std::vector<std::shared_ptr<Component>>;

    static Lifecycle& Get();
    static unsigned HookMask(bool hasFixedUpdate, bool hasUpdate, bool hasLateUpdate);

    /// Disables all, then tells all that they are destroyed.
    static void RunLastHooks(const Components& components);

    std::vector<std::shared_ptr<SceneObject>>& Roots() { return _roots; }

    /// Runs a new component's first hooks, or holds them back while a template is being built.
    void Introduce(const std::shared_ptr<Component>& component);
    void Build(const std::function<void()>& build);

    void Enlist(Component& component);
    void RunStartHooks();
    void Run(FrameHook hook);

    /// Calls every component that has been created and whose object is active.
    void Broadcast(const std::function<void(Component&)>& notify);

    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component);
    void DestroyPending();
    void Retire(const std::shared_ptr<Component>& component);

    /// A method may destroy its own object, and must still have its memory to return into.
    void KeepUntilFrameEnds(std::shared_ptr<Object> object);
    void ReleaseMemory();
    void DestroyRootsOf(const std::string& scene);
    void DestroyAll();

private:
    /// Every last hook runs while all the objects still exist, so that none has to ask who went first.
    static void DestroyTogether(const std::vector<std::shared_ptr<SceneObject>>& roots);

    std::vector<std::shared_ptr<SceneObject>> _roots;
    std::array<Components, 3> _listed;
    Components _held;
    Components _unstarted;
    std::vector<Ref<SceneObject>> _doomedObjects;
    Components _doomedComponents;
    std::vector<std::shared_ptr<Object>> _remains;
    int _buildDepth = 0;
};

}
