/*
 * Gives each component type `T` one shared instance, found or made on first use. `Instance` first
 * checks the quitting flag, then the remembered pointer, and only then searches the scene; if the
 * search finds nothing, it adds a `T` to a new object under the kept root. The pointer is weak and
 * owns nothing: the scene keeps the component. Destroying a `T` sets the flag, which ends all
 * further access through `Instance`.
 */
#pragma once

#include <string>

#include "core/debug.h"
#include "core/singleton.h"

namespace marzipan {

/// Like `Singleton`, but one that it has to make outlives the scene, and none is made once one has been destroyed.
template <class T>
class MonoSingleton : public Component {
public:
    /// Null while the application is ending.
    static T* Instance() {
        if (applicationIsQuitting) {
            Util::Debug::LogWarning("[Singleton] Instance '" + PlainTypeName(typeid(T)) +
                                    "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (!_instance) _instance = &FindOrCreate();
        return _instance.Get();
    }

    // A `T` that overrides this must call it too, or the flag stays false and a later `Instance`
    // call may make a new object during shutdown.
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static T& FindOrCreate() {
        T* found = Scene::Current().FindComponent<T>();
        if (!found) return Create();

        // Only active objects are counted, so an inactive duplicate goes unreported. More than one
        // is logged, and the one found first is still used.
        if (CountActive() > 1) {
            Util::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        } else {
            Util::Debug::Log("[Singleton] Using instance already created: " + found->Object().name);
        }
        return *found;
    }

    static T& Create() {
        const std::string type = PlainTypeName(typeid(T));
        SceneObject& object = Scene::Current().KeptRoot().AddChild("(singleton) " + type);
        Util::Debug::Log("[Singleton] An instance of " + type + " is needed in the scene, so '" + object.name +
                         "' was created to survive scene loads.");
        return object.Add<T>();
    }

    static int CountActive() {
        int count = 0;
        for (SceneObject* root : Scene::Current().Roots()) {
            for (const T* component : root->GetAllInChildren<T>()) count += component->Object().ActiveInHierarchy();
        }
        return count;
    }

    static inline Weak<T> _instance;
    static inline bool applicationIsQuitting = false;
};

}  // namespace marzipan
