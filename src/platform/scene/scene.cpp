/*
 * Carries components through their lives: content is built whole and then woken, starts run before
 * each round of a frame hook, and destroyed objects wait in a list until `EndFrame` or `Unload`
 * frees them. The hook lists are walked by index, so a component that leaves turns its slot into
 * null, and the gaps are closed at the end of the frame. When objects go, their hooks run first,
 * then stopped routines are freed, and the memory of the objects goes last.
 */
#include "platform/scene/scene.h"

namespace marzipan {

Scene::Scene() {
    s_current = this;
    Load("", [](SceneObject&) {});
    m_keptRoot = MakeRoot("Kept");
    m_keptRoot->Wake();
}

Scene::~Scene() {
    // Hooks that run during the unloading may still ask for `Scene::Current`, so the pointer is
    // cleared last.
    Unload(m_root);
    Unload(m_keptRoot);
    m_prototypes.reset();
    s_current = nullptr;
}

std::unique_ptr<SceneObject> Scene::MakeRoot(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr));
}

void Scene::Load(std::string name, const Builder& build) {
    if (m_root) Unload(m_root);
    m_cameras = {};
    background = kBlack;
    // The old prototypes last until here, through the unloading above.
    m_prototypes = MakeRoot("Prototypes");
    m_root = MakeRoot(std::move(name));
    build(*m_root);
    m_root->Wake();
    ++m_loads;
}

void Scene::Unload(std::unique_ptr<SceneObject>& root) {
    root->SetActive(false);
    FreeCondemned();
    NotifyDestroyed(*root);
    // An `OnDestroy` may have condemned objects of this tree, and the list must drop its raw
    // pointers before the tree is freed.
    FreeCondemned();
    m_routines.Sweep();
    // An empty root stands in, so that `Roots` holds for whatever is unloaded next.
    root = MakeRoot("");
}

void Scene::RunStarts() {
    // By index: starting one component may enable more.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i].Get();
        // One that is switched off before its turn keeps `m_started` false, so `Enlist` lists it
        // again later. One switched off and on again is listed twice but started once.
        if (component && component->m_live && !std::exchange(component->m_started, true)) component->Start();
    }
    m_unstarted.clear();
}

void Scene::RunHook(FrameHook hook, void (Component::*call)()) {
    RunStarts();
    const std::vector<Component*>& components = m_hookLists[hook].components;
    // Those that join meanwhile have not been started; their turn comes in the next frame.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]) (components[i]->*call)();
    }
}

void Scene::EndFrame() {
    FreeCondemned();
    m_routines.Sweep();
    for (FrameHook hook : {kFixedUpdateHook, kUpdateHook, kLateUpdateHook}) CloseGaps(hook);
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<Component*> components;
    for (SceneObject* root : Roots()) root->CollectComponents(components);
    for (Component* component : components) {
        // Asked just before the call, as an earlier call may have switched the object off.
        if (component->Object().ActiveInHierarchy()) call(*component);
    }
}

void Scene::Enlist(Component& component) {
    if (!component.m_started) m_unstarted.emplace_back(&component);
    for (std::size_t hook = 0; hook < kFrameHookCount; ++hook) {
        if (!component.m_hooks[hook]) continue;
        std::vector<Component*>& components = m_hookLists[hook].components;
        component.m_hookSlots[hook] = static_cast<std::uint32_t>(components.size());
        components.push_back(&component);
    }
}

void Scene::Delist(Component& component) {
    for (std::size_t hook = 0; hook < kFrameHookCount; ++hook) {
        if (!component.m_hooks[hook]) continue;
        m_hookLists[hook].components[component.m_hookSlots[hook]] = nullptr;
        m_hookLists[hook].hasGaps = true;
    }
}

void Scene::CloseGaps(FrameHook hook) {
    HookList& list = m_hookLists[hook];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    // Erasing turns A, null, B into A, B, so the slot of B drops from 2 to 1. Left at 2, it would
    // make `Delist` write past the end.
    for (std::uint32_t slot = 0; Component * component : list.components) component->m_hookSlots[hook] = slot++;
}

void Scene::FreeCondemned() {
    if (m_condemned.empty()) return;
    // Nothing is freed until every hook has run: one may condemn more, or look at another of the condemned.
    std::vector<std::unique_ptr<SceneObject>> detached;
    for (std::size_t i = 0; i < m_condemned.size(); ++i) {
        SceneObject& object = *m_condemned[i];
        NotifyDestroyed(object);
        // Held until this function returns, so that a condemned child of a condemned object can
        // still reach its parent to detach.
        detached.push_back(object.Detach());
    }
    m_condemned.clear();
    // Frees the frames of stopped routines while their owners still exist.
    m_routines.Sweep();
}

void Scene::NotifyDestroyed(SceneObject& object) {
    std::vector<Component*> components;
    object.CollectComponents(components);
    for (Component* component : components) {
        // An object condemned along with its parent is visited twice; the flag keeps `OnDestroy`
        // to once, and to components that woke.
        if (std::exchange(component->m_awake, false)) component->OnDestroy();
    }
}

}  // namespace marzipan
