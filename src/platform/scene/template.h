#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace marzipan {

/// A recipe for objects. Registered ones keep their address for the whole run, so a `const Template*` names one.
class Template {
public:
    /// Registering a path again replaces its builder. The objects are named after the last part of the path.
    static const Template* Register(std::string_view path, Builder build);
    static const Template* Find(std::string_view path);
    /// Every registered path, in order.
    static std::vector<std::string_view> Paths();

    const std::string& Name() const { return m_name; }

    SceneObject& Instantiate(SceneObject& parent) const { return parent.BuildChild(m_name, m_build); }
    /// A copy that never wakes, for reading the template's values. It lasts as long as the scene.
    const SceneObject& Prototype() const;

private:
    std::string m_name;
    Builder m_build;
    mutable Weak<SceneObject> m_prototype;
};

}  // namespace marzipan
