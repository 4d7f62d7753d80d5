#pragma once

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// The layers that the engine itself knows. A game may use any number up to 31.
namespace Layers
{
constexpr int Default = 0;
constexpr int IgnoreRaycast = 2;
constexpr int UI = 5;
}

/// Whether a search looks into inactive objects.
enum class Inactive
{
    Skip,
    Include,
};

/// What a new parent leaves unchanged.
enum class Keep
{
    WorldPose,
    LocalPose,
};

/// A node of the scene: a name, a place, ordered children and components. Its parent owns it, or else the world.
class SceneObject final : public Object
{
public:
    /// Active, at its parent's origin, last among its siblings and on its parent's layer.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the root down, joined by slashes.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerOfSubtree(int layer);

    bool ActiveSelf() const { return _isActiveSelf; }
    bool ActiveInHierarchy() const { return _isActive; }
    void SetActive(bool active);

    /// Destroys the subtree at the end of the frame.
    void Destroy();
    void DestroyChildren();
    void DestroyNow();
    bool IsDestroyPending() const { return _isDoomed; }

    /// Lets this object's root survive scene loads.
    void MakePersistent();

    /// Empty for a persistent object.
    const std::string& SceneName() const;

    /// A new subtree that looks like this one and has none of its behaviour.
    Ref<SceneObject> CopyLook(const Ref<SceneObject>& parent) const;

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent; }
    Ref<SceneObject> Root();
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);

    /// True for the object itself too.
    bool IsChildOf(const Ref<SceneObject>& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const;

    /// A copy, so the loop over it may change the hierarchy.
    std::vector<Ref<SceneObject>> Children() const;

    /// The object's own lists, for walks that change nothing.
    const std::vector<std::shared_ptr<SceneObject>>& ChildList() const { return _children; }
    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return _components; }

    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Transform

    Vector3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return _rotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }

    Vector3 Position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    /// The product of the scales from the root down.
    Vector3 WorldScale() const;

    const Matrix& LocalToWorld() const;
    Matrix WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().TransformPoint(world); }

    // Components. In a search, T may also be an interface.

    template <class T, class... Args>
    Ref<T> Add(Args&&... args)
    {
        return Attach(new T(std::forward<Args>(args)...));
    }

    /// For a component that takes its references as a struct named `Wiring`.
    template <class T>
    Ref<T> Add(typename T::Wiring wiring)
    {
        return Attach(new T(std::move(wiring)));
    }

    template <class T>
    Ref<T> Get() const
    {
        return dynamic_cast<T*>(FindOwn(Is<T>));
    }

    template <class T>
    Ref<T> GetOrAdd()
    {
        auto found = Get<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        return CastAll<T>(CollectOwn(Is<T>));
    }

    /// Depth first, beginning with this object, which counts even when inactive.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        return dynamic_cast<T*>(FindBelow(Is<T>, inactive));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Component*> found;
        CollectBelow(Is<T>, inactive, found);
        return CastAll<T>(found);
    }

    /// Upwards, beginning with this object, active or not.
    template <class T>
    Ref<T> GetInParent() const
    {
        return dynamic_cast<T*>(FindAbove(Is<T>));
    }

private:
    friend class Lifecycle;
    using Matcher = bool (*)(Component&);
    using Components = std::vector<std::shared_ptr<Component>>;

    SceneObject() = default;

    template <class T>
    static bool Is(Component& component)
    {
        return dynamic_cast<T*>(&component) != nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components)
    {
        std::vector<Ref<T>> cast;
        for (Component* component : components)
            cast.emplace_back(dynamic_cast<T*>(component));
        return cast;
    }

    /// Only the components that override a frame hook are visited for it.
    template <class T>
    Ref<T> Attach(T* component)
    {
        using Inherited = void (Component::*)();
        constexpr bool lacksFixed = requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>; };
        constexpr bool lacksUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
        constexpr bool lacksLate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
        Ref<T> added(component);
        Adopt(component, !lacksFixed, !lacksUpdate, !lacksLate);
        return added;
    }

    void Adopt(Component* component, bool hasFixedUpdate, bool hasUpdate, bool hasLateUpdate);
    Component* FindOwn(Matcher matches) const;
    Component* FindBelow(Matcher matches, Inactive inactive) const;
    Component* FindAbove(Matcher matches) const;
    std::vector<Component*> CollectOwn(Matcher matches) const;
    void CollectBelow(Matcher matches, Inactive inactive, std::vector<Component*>& found) const;
    void CollectSubtree(Components& components) const;

    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    std::shared_ptr<SceneObject> Shared();
    void RefreshActivity();
    void SpreadActivity(Components& affected);
    void NotifyChildrenChanged();
    void InvalidateTransform();
    void Moved();
    void EndSubtree();

    // What a frame reads of every object to move, place and paint it comes first and together: a large scene does
    // not fit in the nearer caches, so each line of it that a frame reads is fetched from farther off.
    std::vector<std::shared_ptr<SceneObject>> _children;
    SceneObject* _parent = nullptr;
    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale = Vector3::One();
    int _layer = Layers::Default;
    mutable bool _isMatrixStale = true;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isDoomed = false;
    bool _isDying = false;
    mutable Matrix _localToWorld;
    Components _components;
    std::string _name;
    std::string _scene;
};

}
