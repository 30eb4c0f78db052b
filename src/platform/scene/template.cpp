/*
 * Keeps one table of recipes by path for the whole run; each recipe builds objects on request and
 * caches one sample of its own.
 */
#include "platform/scene/template.h"

#include <map>

#include "platform/scene/scene.h"

namespace marzipan {
namespace {

// Created at first use, so registering during static initialisation works. Map nodes never move,
// so pointers handed out stay good.
std::map<std::string, Template, std::less<>>& Registry() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

}  // namespace

const Template* Template::Register(std::string_view path, Builder build) {
    Template& entry = Registry()[std::string(path)];
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "a/b" gives "b".
    entry.m_name = path.substr(path.rfind('/') + 1);
    entry.m_build = std::move(build);
    // Drops the cached copy, so the next `Prototype` call runs the new builder.
    entry.m_prototype = nullptr;
    return &entry;
}

const Template* Template::Find(std::string_view path) {
    const auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string_view> Template::Paths() {
    std::vector<std::string_view> paths;
    for (const auto& [path, entry] : Registry()) paths.emplace_back(path);
    return paths;
}

const SceneObject& Template::Prototype() const {
    if (!m_prototype) m_prototype = &Instantiate(Scene::Current().Prototypes());
    return *m_prototype.Get();
}

}  // namespace marzipan
