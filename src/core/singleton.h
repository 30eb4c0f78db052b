#pragma once

#include <string>
#include <typeinfo>

#include "platform/scene/scene.h"

namespace marzipan {

/// Gives a component of which a scene has one a static `Instance`, set from its construction to its destruction.
template <class T>
class SceneInstance {
public:
    static inline T* Instance = nullptr;

protected:
    explicit SceneInstance(T* self) : m_self(self) { Instance = self; }
    ~SceneInstance() {
        if (Instance == m_self) Instance = nullptr;
    }

private:
    T* m_self;
};

/// The class's name without its namespace.
std::string PlainTypeName(const std::type_info& type);

/// A component whose `Instance` is never null: it is the scene's `T`, or else a new one on an object of its own.
template <class T>
class Singleton : public Component {
    struct Finder {
        T* operator->() const { return &FindOrCreate(); }
        T& operator*() const { return FindOrCreate(); }
    };

public:
    static constexpr Finder Instance{};

private:
    static T& FindOrCreate() {
        static Weak<T> instance;
        if (!instance) instance = Scene::Current().FindComponent<T>();
        if (!instance) instance = &Scene::Current().Root().AddChild(PlainTypeName(typeid(T))).Add<T>();
        return *instance.Get();
    }
};

}  // namespace marzipan
