#pragma once

#include "engine/scene/routine.h"
#include "runtime/ref.h"

#include <vector>

namespace Tumbletile
{

class SceneObject;

/// A behaviour on a scene object, which owns it. `SceneObject::Add` makes one; its constructor only takes values, since
/// it has no owner yet. The engine calls the hooks, and reports what they throw.
class Component : public Object
{
public:
    Component();
    ~Component() override;

    /// Empty once the object is destroyed.
    const Ref<SceneObject>& Owner() const { return _owner; }

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component, and not its object, at the end of the frame.
    void DestroyComponent();

    /// Takes charge of a coroutine, whose first step has already run: it is stopped when the object is deactivated or
    /// the component destroyed. Disabling only the component leaves it running.
    Routine StartRoutine(TaskBase task);
    void StopAllRoutines();

    /// Inside `Add`, even on an inactive object or in a template: for finding or adding siblings.
    virtual void OnAttach() {}

    /// Once, when the object is first active; in a template, after all of it has been built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}

    /// Only after an `OnCreate`. References into the subtree that is being destroyed still work.
    virtual void OnDestroy() {}

    /// The object, or one above it, has a new parent. Called on inactive objects too.
    virtual void OnParentChanged([[maybe_unused]] bool keptWorldPose) {}

    /// A child was added, removed, moved, activated or deactivated. Called on inactive objects too.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationFocus([[maybe_unused]] bool hasFocus) {}
    virtual void OnApplicationPause([[maybe_unused]] bool isPaused) {}
    virtual void OnApplicationQuit() {}

    /// Adds to `copy` what makes it look like this component. Only components that draw or place things override it.
    virtual void CopyLookTo([[maybe_unused]] SceneObject& copy) const {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    /// Runs whichever of the create, enable and disable hooks are due.
    void Refresh();
    void Disable();

    Ref<SceneObject> _owner;
    std::vector<Routine> _routines;
    unsigned _frameHooks = 0;
    unsigned _listedHooks = 0;
    bool _isEnabled = true;
    bool _isHeld = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
};

}
