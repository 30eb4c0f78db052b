/*
 * Lets tests watch the engine call its hooks. Probes on scene objects append lines to a journal
 * that the fixture owns, and a test steps the application and compares the lines in order.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/application.h"
#include "platform/scene/game_time.h"

namespace marzipan {

using Journal = std::vector<std::string>;

/// Writes down its hooks as "<object> <hook>".
class Probe : public Component {
public:
    // Keeps a reference, so the journal must outlive the probe.
    explicit Probe(Journal& journal) : m_journal(journal) {}

    Action onUpdate;
    /// Called once.
    Action onDisable;

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override {
        Note("disable");
        // Emptied before the call, so an action that switches the object on and off again does not
        // call itself.
        if (const Action action = std::exchange(onDisable, {})) action();
    }
    void OnDestroy() override { Note("destroy"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

private:
    void Note(const char* hook) { m_journal.push_back(Object().name + " " + hook); }

    Journal& m_journal;
};

/// An empty running application.
class EngineTest : public testing::Test {
protected:
    static SceneObject& Root() { return Scene::Current().Root(); }
    // Leaves the journal empty, so the next check sees only newer lines.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    // Declared before the application and so destroyed after it: probes that end with the
    // application can still write.
    Journal journal;
    Application app;
};

}  // namespace marzipan
