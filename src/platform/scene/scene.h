#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/routine_runner.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/screen.h"

namespace marzipan {

/// Owns the objects and calls their hooks. There is one, inside the `Application`, which loads its content by name.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Current() { return *s_current; }

    const std::string& Name() const { return m_root->name; }
    /// Goes up whenever other content is loaded, so that what is kept for the content can tell that it is gone.
    int Loads() const { return m_loads; }
    /// Everything below this is destroyed when another scene is loaded.
    SceneObject& Root() { return *m_root; }
    /// Objects moved below this stay when another scene is loaded.
    SceneObject& KeptRoot() { return *m_keptRoot; }
    std::array<SceneObject*, 2> Roots() { return {m_root.get(), m_keptRoot.get()}; }

    Camera& GetCamera(Layer layer) { return m_cameras[static_cast<std::size_t>(layer)]; }
    /// What shows where nothing is drawn.
    Color background = kBlack;

    /// The first `T` on an active object.
    template <class T>
    T* FindComponent() {
        for (SceneObject* root : Roots()) {
            for (T* component : root->GetAllInChildren<T>()) {
                if (component->Object().ActiveInHierarchy()) return component;
            }
        }
        return nullptr;
    }

    RoutineRunner& Routines() { return m_routines; }

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;
    friend class Template;

    struct HookList {
        /// Components that have left are null until the end of the frame.
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    static std::unique_ptr<SceneObject> MakeRoot(std::string name);

    void Load(std::string name, const Builder& build);
    void Unload(std::unique_ptr<SceneObject>& root);
    void RunStarts();
    void RunHook(FrameHook hook, void (Component::*call)());
    void EndFrame();
    void Broadcast(const std::function<void(Component&)>& call);

    void Enlist(Component& component);
    void Delist(Component& component);
    void CloseGaps(FrameHook hook);
    void Condemn(SceneObject& object) { m_condemned.push_back(&object); }
    void FreeCondemned();
    void NotifyDestroyed(SceneObject& object);
    SceneObject& Prototypes() { return *m_prototypes; }

    static inline Scene* s_current = nullptr;

    RoutineRunner m_routines;
    std::array<Camera, 2> m_cameras;
    std::array<HookList, kFrameHookCount> m_hookLists;
    std::vector<Weak<Component>> m_unstarted;
    std::vector<SceneObject*> m_condemned;
    std::unique_ptr<SceneObject> m_root;
    std::unique_ptr<SceneObject> m_keptRoot;
    std::unique_ptr<SceneObject> m_prototypes;
    int m_loads = 0;
};

}  // namespace marzipan
