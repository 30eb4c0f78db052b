#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"

namespace marzipan {

/// Each layer has its own camera. The world is drawn first; the interface is touched first.
enum class Layer : std::uint8_t { World, Interface };

/// Fills a new object with children and components. None of their hooks runs before it has returned.
using Builder = std::function<void(SceneObject&)>;

/// A node of the scene tree: a name, a transform, an active flag and components. Its parent owns it.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() = default;

    std::string name;

    // The tree.

    SceneObject& AddChild(std::string childName, Vector3 localPosition = Vector3(0));
    SceneObject& AddChild(std::string childName, Vector2 localPosition) {
        return AddChild(std::move(childName), Vector3(localPosition, 0));
    }
    /// Adds a child and lets `build` finish it before it wakes.
    SceneObject& BuildChild(std::string childName, const Builder& build);

    SceneObject* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    /// The first object of that name below this one, depth first.
    SceneObject* Find(std::string_view descendantName) const;
    /// Makes it the last child of `parent`, in that one's layer. It keeps its world position, and its local scale
    /// and rotation.
    void SetParent(SceneObject& parent);

    Layer GetLayer() const { return m_layer; }
    /// For this object and all below it.
    void SetLayer(Layer layer);

    // Activity.

    bool ActiveSelf() const { return m_active; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Deactivating ends the routines, timed invocations and tweens of this object and all below it.
    void SetActive(bool active);
    /// Deactivates it now. It stays in memory until the end of the frame.
    void Destroy();

    /// Ends at the next deactivation: tells a pooled object's present use from its next one.
    Life CurrentLife() const { return m_life.Current(); }
    /// Ends when the object is destroyed.
    Life Existence() const { return m_existence.Current(); }

    // Components.

    /// On an object that is already awake, the new component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        using Inherited = void (Component::*)();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component),
               {!std::is_same_v<decltype(&T::FixedUpdate), Inherited>, !std::is_same_v<decltype(&T::Update), Inherited>,
                !std::is_same_v<decltype(&T::LateUpdate), Inherited>});
        return added;
    }

    /// The first component that is a `T`, or null. A search: keep the result if it is needed every frame.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or below it, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : m_children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// On this object or above it.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParent<T>();
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<Component*> all;
        CollectComponents(all);
        std::vector<T*> found;
        for (Component* component : all) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    /// This object's own group, if it has one.
    DrawGroup* Group() const { return m_group; }

    // The transform. Angles are degrees, counter-clockwise.

    Vector3 LocalPosition() const { return m_local.origin; }
    void SetLocalPosition(Vector3 position) { m_local.origin = position; }
    void SetLocalPosition(Vector2 position) { m_local.origin = {position, m_local.origin.z}; }
    void SetLocalX(float x) { m_local.origin.x = x; }
    void SetLocalY(float y) { m_local.origin.y = y; }
    void SetLocalZ(float z) { m_local.origin.z = z; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Vector3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    /// Turns about x and y foreshorten the flat picture; 180 about y mirrors it. Angles are kept as given.
    Vector3 LocalEuler() const { return m_euler; }
    void SetLocalEuler(Vector3 degrees);
    float LocalAngle() const { return m_euler.z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({m_euler.x, m_euler.y, degrees}); }
    /// About z, with the parents' turns.
    float Angle() const;
    void SetAngle(float degrees);

    const Affine& LocalTransform() const { return m_local; }
    Affine WorldTransform() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldTransform().Unapply(world); }

private:
    friend class Scene;

    SceneObject(std::string objectName, SceneObject* parent);

    void Attach(std::unique_ptr<Component> component, std::array<bool, kFrameHookCount> hooks);
    std::unique_ptr<SceneObject> Detach();
    void CollectComponents(std::vector<Component*>& out) const;
    void MarkBuilt();
    /// Ends construction: runs every `Awake` below here, then every `OnEnable`.
    void Wake();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void RebuildAxes();

    SceneObject* m_parent;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    DrawGroup* m_group = nullptr;

    Affine m_local;
    Vector3 m_scale{1};
    Vector3 m_euler{0};

    LifeSource m_life;
    LifeSource m_existence;
    Layer m_layer = Layer::World;
    bool m_active = true;
    bool m_activeInHierarchy = false;
    /// False while a builder is still at work on it.
    bool m_built = false;
    bool m_destroyed = false;
};

}  // namespace marzipan
