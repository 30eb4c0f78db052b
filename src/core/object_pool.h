#pragma once

#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/template.h"

namespace marzipan {

/// Keeps the instances of templates for reuse. An inactive instance is free, an active one is in use.
/// It resets nothing but parent and activity: callers place and initialise what they get.
class ObjectPool : public Component, public SceneInstance<ObjectPool> {
public:
    ObjectPool() : SceneInstance(this) {}

    /// False, and nothing is made, without a template or when it has a pool already.
    bool CreatePool(const Template* source, int initialPoolSize);

    /// The first free instance, or a new one: under `parent`, at its last world position, and active.
    SceneObject* GetObject(const Template* source, SceneObject& parent);
    template <class T>
    T* GetObject(const Template* source, SceneObject& parent) {
        return GetObject(source, parent)->Get<T>();
    }

    /// Deactivates any object, parks it and resets its scale.
    void Restore(SceneObject& obj);
    /// Deactivates and parks every instance of the template.
    void Restore_Obj(const Template* source);
    /// Deactivates every instance where it is, except the board's cells.
    void Restore_All();

private:
    using Pool = std::vector<Weak<SceneObject>>;

    SceneObject& FreeInstance(const Template& source, Pool& pool);
    SceneObject& AddInstance(const Template& source, Pool& pool);
    void Park(SceneObject& instance);
    SceneObject& Parking();

    std::unordered_map<const Template*, Pool> objectPools;
    /// In order of creation: the map's order goes by addresses, which would differ from run to run.
    std::vector<Pool*> m_poolOrder;
    SceneObject* m_parking = nullptr;
};

}  // namespace marzipan
