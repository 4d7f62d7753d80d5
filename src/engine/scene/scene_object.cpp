/*
 * Keeps the tree of scene objects, with their transforms, activity and components. A node is owned
 * by the list that `Siblings` picks, its parent's children or the roots, so list and `_parent`
 * have to change together and in the right order. World matrices are computed on demand and marked
 * stale downwards on a move, while activity is stored in each node and spread downwards on a
 * change. Hooks can run in the middle of many methods and may change the tree, which is why these
 * hold shared pointers to what they still need.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "runtime/exception.h"
#include "runtime/uncaught.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

// Divides each axis by itself and keeps the value where the divisor is zero: (2, 3, 4) by (2, 0,
// 1) gives (1, 3, 4).
Vector3 DivideOrKeep(Vector3 value, Vector3 divisor)
{
    const auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent)
{
    std::shared_ptr<SceneObject> object(new SceneObject);
    object->_name = std::move(name);
    // Must come before `Siblings`, which chooses the owning list by `_parent`.
    object->_parent = parent.Get();
    object->Siblings().push_back(object);
    if (parent)
    {
        object->_layer = parent->_layer;
        object->_isActive = parent->_isActive;
        parent->NotifyChildrenChanged();
    }
    else
        object->_scene = Scenes::HomeOfNewObjects();
    return object;
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer)
{
    _layer = layer;
    World::MarkChanged();
}

void SceneObject::SetLayerOfSubtree(int layer)
{
    SetLayer(layer);
    for (const auto& child : _children)
        child->SetLayerOfSubtree(layer);
}

void SceneObject::SetActive(bool active)
{
    // Only a change of the object's own flag goes further. Under an inactive parent the flag
    // changes, but `_isActive` stays false and no component is refreshed.
    if (std::exchange(_isActiveSelf, active) == active)
        return;
    const auto self = Shared();
    if (_parent)
        _parent->NotifyChildrenChanged();
    RefreshActivity();
}

void SceneObject::Destroy()
{
    // The flag keeps an object from being queued twice. Until the queue is worked off, it stays in
    // the tree and works as before.
    if (!std::exchange(_isDoomed, true))
        Lifecycle::Get().DestroyLater(*this);
}

void SceneObject::DestroyChildren()
{
    // `Destroy` only queues, so `_children` does not change under the loop.
    for (const auto& child : _children)
        child->Destroy();
}

void SceneObject::DestroyNow()
{
    // The flag stops a last hook from entering again for the same object.
    if (!IsAlive() || std::exchange(_isDying, true))
        return;
    const auto self = Shared();
    Components components;
    CollectSubtree(components);
    Lifecycle::RunLastHooks(components);
    // A last hook may have destroyed an ancestor, which has then ended this object too.
    if (!IsAlive())
        return;

    // Unlinked while `_parent` is still set, since `Siblings` would otherwise look among the
    // roots.
    std::erase(Siblings(), self);
    SceneObject* parent = std::exchange(_parent, nullptr);
    EndSubtree();
    if (parent)
        parent->NotifyChildrenChanged();
    World::MarkChanged();
}

void SceneObject::MakePersistent()
{
    // Unloading picks roots by scene name, so a root without one is passed over. The whole tree is
    // affected, not just this object.
    Root()->_scene.clear();
}

const std::string& SceneObject::SceneName() const
{
    return _parent ? _parent->SceneName() : _scene;
}

Ref<SceneObject> SceneObject::CopyLook(const Ref<SceneObject>& parent) const
{
    // Taken before the copy exists: if `parent` is this object, the copy becomes one of its
    // children and would otherwise be copied as well.
    const auto children = _children;
    auto copy = Create(_name, parent);
    copy->_layer = _layer;
    copy->SetActive(_isActiveSelf);
    copy->SetLocalPosition(_position);
    copy->SetLocalRotation(_rotation);
    copy->SetLocalScale(_scale);
    for (const auto& component : _components)
        component->CopyLookTo(*copy);
    for (const auto& child : children)
        child->CopyLook(copy);
    return copy;
}

Ref<SceneObject> SceneObject::Root()
{
    return _parent ? _parent->Root() : Ref(this);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep)
{
    if (parent.Get() == _parent)
        return;
    // `IsChildOf` is true for the object itself, so this also rejects making it its own parent.
    if (parent && parent->IsChildOf(this))
        throw InvalidOperationException(Path() + " cannot be moved below itself");

    const auto self = Shared();
    // The world pose has to be read while the old parent is still linked.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    // Only a root's `_scene` is consulted, so the name is stored here in case the object becomes a
    // root and has to answer for itself.
    _scene = std::string(SceneName());
    std::erase(Siblings(), self);
    const Ref<SceneObject> oldParent = std::exchange(_parent, parent.Get());
    Siblings().push_back(self);
    // Needed even when the local values stay the same, because the setters below invalidate only
    // on a change and the new parent alone alters the matrix.
    Moved();
    if (keep == Keep::WorldPose)
    {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 below a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(_parent ? DivideOrKeep(scale, _parent->WorldScale()) : scale);
    }

    Components components;
    CollectSubtree(components);
    for (const auto& component : components)
        Guarded([&] { component->OnParentChanged(keep == Keep::WorldPose); });
    for (const auto& changed : {oldParent, parent})
        if (changed)
            changed->NotifyChildrenChanged();
    // Comes last, so components hear of the new parent before they are enabled or disabled by it.
    RefreshActivity();
}

bool SceneObject::IsChildOf(const Ref<SceneObject>& ancestor) const
{
    return this == ancestor.Get() || (_parent && _parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw IndexOutOfRangeException(Path() + " has no child " + std::to_string(index));
    return _children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    return {_children.begin(), _children.end()};
}

void SceneObject::SetSiblingIndex(int index)
{
    const auto self = Shared();
    auto& siblings = Siblings();
    std::erase(siblings, self);
    // The index counts the list without this object. For A, B, C, moving A to 1 gives B, A, C, and
    // moving it to 9 is clamped to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
    World::MarkChanged();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void SceneObject::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

void SceneObject::SetAsLastSibling()
{
    // The size still includes this object and so is one too high; the clamp corrects it.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void SceneObject::SetLocalPosition(Vector3 position)
{
    if (std::exchange(_position, position) != position)
        Moved();
}

void SceneObject::SetLocalRotation(Quaternion rotation)
{
    if (std::exchange(_rotation, rotation) != rotation)
        Moved();
}

void SceneObject::SetLocalScale(Vector3 scale)
{
    if (std::exchange(_scale, scale) != scale)
        Moved();
}

void SceneObject::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const
{
    // Multiplied up the chain instead of taken from the matrix, so scale does not enter into it.
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void SceneObject::SetRotation(Quaternion rotation)
{
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 SceneObject::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

const Matrix& SceneObject::LocalToWorld() const
{
    // Asking the parent brings every ancestor up to date first. A fresh matrix therefore has no
    // stale one above it, which lets `InvalidateTransform` stop at the first stale node.
    if (std::exchange(_isMatrixStale, false))
    {
        const Matrix local = Matrix::Compose(_position, _rotation, _scale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

void SceneObject::Adopt(Component* component, bool hasFixedUpdate, bool hasUpdate, bool hasLateUpdate)
{
    // Takes ownership of the raw pointer. Owner and hook mask are set before `Introduce`, which
    // may run hooks at once.
    const std::shared_ptr<Component> owned(component);
    _components.push_back(owned);
    owned->_owner = this;
    owned->_frameHooks = Lifecycle::HookMask(hasFixedUpdate, hasUpdate, hasLateUpdate);
    World::MarkChanged();
    Lifecycle::Get().Introduce(owned);
}

Component* SceneObject::FindOwn(Matcher matches) const
{
    for (const auto& component : _components)
        if (matches(*component))
            return component.get();
    return nullptr;
}

Component* SceneObject::FindBelow(Matcher matches, Inactive inactive) const
{
    if (Component* own = FindOwn(matches))
        return own;
    // Tests the child's own flag, not its activity in the hierarchy, so a search that starts in an
    // inactive subtree still finds components.
    for (const auto& child : _children)
        if (child->_isActiveSelf || inactive == Inactive::Include)
            if (Component* found = child->FindBelow(matches, inactive))
                return found;
    return nullptr;
}

Component* SceneObject::FindAbove(Matcher matches) const
{
    Component* own = FindOwn(matches);
    return own || !_parent ? own : _parent->FindAbove(matches);
}

std::vector<Component*> SceneObject::CollectOwn(Matcher matches) const
{
    std::vector<Component*> found;
    for (const auto& component : _components)
        if (matches(*component))
            found.push_back(component.get());
    return found;
}

void SceneObject::CollectBelow(Matcher matches, Inactive inactive, std::vector<Component*>& found) const
{
    std::ranges::copy(CollectOwn(matches), std::back_inserter(found));
    for (const auto& child : _children)
        if (child->_isActiveSelf || inactive == Inactive::Include)
            child->CollectBelow(matches, inactive, found);
}

void SceneObject::CollectSubtree(Components& components) const
{
    // Parents come before their children, and hooks that walk this list run in that order.
    components.insert(components.end(), _components.begin(), _components.end());
    for (const auto& child : _children)
        child->CollectSubtree(components);
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : Lifecycle::Get().Roots();
}

std::shared_ptr<SceneObject> SceneObject::Shared()
{
    return std::static_pointer_cast<SceneObject>(shared_from_this());
}

// All flags change before any hook runs, so that a hook never sees half a subtree active.
void SceneObject::RefreshActivity()
{
    Components affected;
    SpreadActivity(affected);
    for (const auto& component : affected)
        component->Refresh();
}

void SceneObject::SpreadActivity(Components& affected)
{
    // Depends on the parent's stored flag, so parents are settled before children. Where the
    // result is unchanged, nothing below can change either and the walk ends.
    const bool active = IsAlive() && _isActiveSelf && (!_parent || _parent->_isActive);
    if (std::exchange(_isActive, active) == active)
        return;
    World::MarkChanged();
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const auto& child : _children)
        child->SpreadActivity(affected);
}

void SceneObject::NotifyChildrenChanged()
{
    // By index and with the size read anew, since a hook may add components.
    for (std::size_t index = 0; index < _components.size(); ++index)
        Guarded([&] { _components[index]->OnChildrenChanged(); });
}

// Below a stale matrix all are stale already.
void SceneObject::InvalidateTransform()
{
    if (std::exchange(_isMatrixStale, true))
        return;
    for (const auto& child : _children)
        child->InvalidateTransform();
}

void SceneObject::Moved()
{
    // Inactive objects still need fresh matrices later, but their moves do not mark the world as
    // changed.
    InvalidateTransform();
    if (_isActive)
        World::MarkChanged();
}

void SceneObject::EndSubtree()
{
    // Catches what a last hook has added to the subtree.
    Lifecycle::RunLastHooks(Components(_components));
    // The list is moved out, and the temporary keeps each child alive until its own subtree has
    // ended.
    for (const auto& child : std::exchange(_children, {}))
    {
        child->_parent = nullptr;
        child->EndSubtree();
    }
    for (const auto& component : std::exchange(_components, {}))
        Lifecycle::Get().Retire(component);
    _isActive = false;
    EndLifetime();
    // The memory stays until `ReleaseMemory`, so a method of this object further up the call stack
    // can still return.
    Lifecycle::Get().KeepUntilFrameEnds(Shared());
}

}
