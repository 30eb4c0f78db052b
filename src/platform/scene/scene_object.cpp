/*
 * Keeps the nodes of the object tree: their children and components, their activity and their
 * place. Activity is cached, so a change goes down the tree through `PropagateActivity`, which
 * sets the flags and collects the components concerned; `SyncLiveness` is called on those only
 * afterwards. A branch under construction stays silent until `Wake`. World positions are not
 * cached but worked out by walking up the parents.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/drawable.h"
#include "platform/scene/scene.h"

namespace marzipan {

SceneObject::SceneObject(std::string objectName, SceneObject* parent) : name(std::move(objectName)), m_parent(parent) {
    if (!parent) return;
    m_layer = parent->m_layer;
    m_built = parent->m_built;
    m_activeInHierarchy = parent->m_activeInHierarchy;
}

SceneObject& SceneObject::AddChild(std::string childName, Vector3 localPosition) {
    SceneObject& child = *m_children.emplace_back(new SceneObject(std::move(childName), this));
    child.SetLocalPosition(localPosition);
    return child;
}

SceneObject& SceneObject::BuildChild(std::string childName, const Builder& build) {
    SceneObject& child = AddChild(std::move(childName));
    // Keeps what `build` attaches silent until the whole child stands. If this object is itself
    // unbuilt, the child waits for the `Wake` of an ancestor.
    child.m_built = child.m_activeInHierarchy = false;
    build(child);
    if (m_built) child.Wake();
    return child;
}

SceneObject* SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : m_children) {
        if (child->name == descendantName) return child.get();
        // Depth first: a match below the first child wins over the second child itself.
        if (SceneObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject& parent) {
    if (&parent == m_parent) return;
    // Saved across the move. Scale and angle stay as local values, so they look different under a
    // scaled or turned parent.
    const Vector3 position = Position();
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    SetPosition(position);
    if (m_layer != parent.m_layer) SetLayer(parent.m_layer);
    RefreshActivity();
}

void SceneObject::SetLayer(Layer layer) {
    m_layer = layer;
    for (const auto& child : m_children) child->SetLayer(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_active, active) != active) RefreshActivity();
}

void SceneObject::Destroy() {
    if (std::exchange(m_destroyed, true)) return;
    // The hooks run while a `Weak` to this object still finds it. The memory stays until the scene
    // frees the condemned, so a method of this object that is on the stack can still return.
    RefreshActivity();
    m_existence.End();
    Scene::Current().Condemn(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::array<bool, kFrameHookCount> hooks) {
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_object = this;
    added.m_hooks = hooks;
    if (auto* group = dynamic_cast<DrawGroup*>(&added)) m_group = group;
    // Hooks may run from here on, so the owner and the hook flags must be set by now.
    if (m_built) added.SyncLiveness();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = m_parent->m_children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Moved out first, so that erasing the slot does not delete the object. The caller owns it
    // now, while `m_parent` still names the old parent.
    std::unique_ptr<SceneObject> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void SceneObject::CollectComponents(std::vector<Component*>& out) const {
    for (const auto& component : m_components) out.push_back(component.get());
    for (const auto& child : m_children) child->CollectComponents(out);
}

void SceneObject::MarkBuilt() {
    m_built = true;
    for (const auto& child : m_children) child->MarkBuilt();
}

void SceneObject::Wake() {
    MarkBuilt();
    std::vector<Component*> components;
    PropagateActivity(components);
    // Collected anew, since `PropagateActivity` lists only what changed, and `Wake` is called on
    // inactive ones too.
    components.clear();
    CollectComponents(components);
    for (Component* component : components) component->Wake();
    // A loop of its own, so that the whole list has been woken before the first one goes live.
    for (Component* component : components) component->SyncLiveness();
}

// All flags are set before any hook runs, so that a hook may switch or move whatever it likes.
void SceneObject::RefreshActivity() {
    // Shared by nested calls, each of which works on the entries that it added.
    static std::vector<Component*> affected;
    // Switched on again by an OnDisable, as a window is that its closing reopens: the components that have not yet
    // heard of the deactivation must start over too.
    if (!affected.empty() && m_active && !m_activeInHierarchy) {
        std::vector<Component*> below;
        CollectComponents(below);
        for (Component* component : below) {
            // The hierarchy flag is still false here, so this switches them off; the pass below
            // then switches them on again.
            if (component->IsLive()) component->SyncLiveness();
        }
    }
    // Say an outer call holds entries 0 to 2 and one of its hooks hides an object with two
    // components: the nested call works on 3 and 4, then cuts the list back to three.
    const std::size_t first = affected.size();
    PropagateActivity(affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->SyncLiveness();
    affected.resize(first);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = m_built && m_active && !m_destroyed && (!m_parent || m_parent->m_activeInHierarchy);
    // Descendants take their activity from this flag and their own, so the walk can stop when it
    // has not changed.
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    // `m_existence` goes on, since an object that is merely switched off still exists and may be
    // used again.
    if (!active) m_life.End();
    for (const auto& component : m_components) {
        affected.push_back(component.get());
        if (active) continue;
        component->StopAllRoutines();
        component->CancelInvoke();
    }
    for (const auto& child : m_children) child->PropagateActivity(affected);
}

Vector3 SceneObject::Position() const {
    return m_parent ? m_parent->TransformPoint(m_local.origin) : m_local.origin;
}

void SceneObject::SetPosition(Vector3 position) {
    m_local.origin = m_parent ? m_parent->InverseTransformPoint(position) : position;
}

void SceneObject::SetLocalScale(Vector3 scale) {
    m_scale = scale;
    RebuildAxes();
}

void SceneObject::SetLocalEuler(Vector3 degrees) {
    m_euler = degrees;
    RebuildAxes();
}

float SceneObject::Angle() const {
    return m_euler.z + (m_parent ? m_parent->Angle() : 0);
}

void SceneObject::SetAngle(float degrees) {
    // To reach 90 under a parent at 30, the local angle becomes 60.
    SetLocalAngle(degrees - (m_parent ? m_parent->Angle() : 0));
}

Affine SceneObject::WorldTransform() const {
    return m_parent ? m_parent->WorldTransform() * m_local : m_local;
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    // The innermost map comes first, which gives the same point as
    // `WorldTransform().Apply(local)`.
    for (const SceneObject* object = this; object; object = object->m_parent) local = object->m_local.Apply(local);
    return local;
}

void SceneObject::RebuildAxes() {
    m_local.xAxis = {m_scale.x, 0};
    m_local.yAxis = {0, m_scale.y};
    m_local.zScale = m_scale.z;
    if (m_euler == Vector3(0)) return;
    const Vector3 radians = m_euler * kRadiansPerDegree;
    // A turn about y narrows the width and one about x the height, after the turn about z; the
    // depth that a tilt would add is dropped. With 60 degrees about y and a scale of 2, `xAxis` is
    // about (1, 0) and `yAxis` (0, 2).
    const Vector2 foreshortening{std::cos(radians.y), std::cos(radians.x)};
    const float cos = std::cos(radians.z), sin = std::sin(radians.z);
    m_local.xAxis = Vector2(cos, sin) * foreshortening * m_scale.x;
    m_local.yAxis = Vector2(-sin, cos) * foreshortening * m_scale.y;
}

}  // namespace marzipan
