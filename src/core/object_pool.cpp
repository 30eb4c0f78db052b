/*
 * Hands out instances of templates and takes them back, with activity as the only mark of a free
 * one. `GetObject` makes the pool if needed, picks a free instance or adds one, then moves it to
 * its parent and activates it. `Restore` and `Restore_Obj` switch instances off and move them
 * under the inactive parking object, while `Restore_All` leaves them under their parents. The
 * pools hold weak references, so an instance destroyed elsewhere leaves an empty entry to be
 * dropped or skipped.
 */
#include "core/object_pool.h"

#include "board/board.h"

namespace marzipan {

bool ObjectPool::CreatePool(const Template* source, int initialPoolSize) {
    if (!source || objectPools.contains(source)) return false;
    Pool& pool = objectPools[source];
    // The pointer stays valid as more pools are added, because an `unordered_map` does not move
    // its elements when it grows.
    m_poolOrder.push_back(&pool);
    for (int i = 0; i < initialPoolSize; ++i) AddInstance(*source, pool);
    return true;
}

SceneObject* ObjectPool::GetObject(const Template* source, SceneObject& parent) {
    if (!source) return nullptr;
    // Does nothing if the pool exists; otherwise the first request makes one instance, which is
    // then found free below.
    CreatePool(source, 1);
    SceneObject& instance = FreeInstance(*source, objectPools[source]);
    // The parent is set before activation, so that the instance is already in its place when it is
    // enabled.
    instance.SetParent(parent);
    instance.SetActive(true);
    return &instance;
}

void ObjectPool::Restore(SceneObject& obj) {
    Park(obj);
    obj.SetLocalScale(1);
}

// Both walk by index: an instance may take another from the pool as it is disabled.
void ObjectPool::Restore_Obj(const Template* source) {
    const auto found = objectPools.find(source);
    if (found == objectPools.end()) return;
    const Pool& pool = found->second;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i]) Park(*pool[i].Get());
    }
}

void ObjectPool::Restore_All() {
    for (std::size_t p = 0; p < m_poolOrder.size(); ++p) {
        const Pool& pool = *m_poolOrder[p];
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (pool[i] && pool[i]->ActiveSelf() && !pool[i]->Get<Board>()) pool[i]->SetActive(false);
        }
    }
}

SceneObject& ObjectPool::FreeInstance(const Template& source, Pool& pool) {
    for (auto entry = pool.begin(); entry != pool.end();) {
        SceneObject* instance = entry->Get();
        if (instance && !instance->ActiveSelf()) return *instance;
        // Entries of destroyed instances are erased on the way, but only as far as the first free
        // one.
        entry = instance ? entry + 1 : pool.erase(entry);
    }
    return AddInstance(source, pool);
}

SceneObject& ObjectPool::AddInstance(const Template& source, Pool& pool) {
    SceneObject& instance = source.Instantiate(Parking());
    // The inactive parent alone would not do: `FreeInstance` asks for the instance's own activity.
    instance.SetActive(false);
    instance.SetLocalPosition(Vector3(0));
    instance.SetLocalEuler(Vector3(0));
    pool.emplace_back(&instance);
    return instance;
}

void ObjectPool::Park(SceneObject& instance) {
    instance.SetActive(false);
    instance.SetParent(Parking());
}

// It is inactive, so that a new instance is first enabled when it is handed out.
SceneObject& ObjectPool::Parking() {
    if (!m_parking) {
        m_parking = &Object().AddChild("Free");
        m_parking->SetActive(false);
    }
    return *m_parking;
}

}  // namespace marzipan
