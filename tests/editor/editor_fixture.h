#pragma once

#include "core/data/stage_grid.h"
#include "core/data_manager.h"
#include "editor/editor_manager.h"
#include "playtest/driver.h"
#include "support/open_editor.h"
#include "support/scratch.h"

namespace marzipan {

/// Where a cell stands in the stage's lists.
inline int IndexOf(CellPosition cell) {
    return cell.x + Stage::kSide * cell.y;
}

/// The real editor on a project of its own, worked with the mouse.
class EditorFixture : public testing::Test {
protected:
    static constexpr int kStage = 77;
    using Cells = std::vector<CellPosition>;

    void Open(int set = 0) { OpenEditor(driver, project.Path(), kStage, set); }

    static EditorManager& Editor() { return *EditorManager::Instance; }
    static const std::string& Status() { return Editor().m_status->GetText(); }

    std::string File(int set = 0) const {
        return project / fmt::format("Assets/Data/Stage/{}/{}.txt", static_cast<char>('A' + set), kStage);
    }
    void WriteStageFile(std::string_view text) const { ASSERT_TRUE(WriteFile(File(), text, Durability::Replaceable)); }
    Stage Stored(int set = 0) const { return FromJson<Stage>(ReadFile(File(set)).value()); }

    static Vector2 PlaceOf(const std::string& name) {
        const SceneObject* object = Scene::Current().Root().Find(name);
        if (!object) throw PlaytestError("there is no " + name);
        return object->Get<Collider>()->ScreenCenter();
    }
    static Vector2 PlaceOf(CellPosition cell) { return PlaceOf(fmt::format("Cell_{}_{}", cell.x, cell.y)); }

    /// Slowly enough for the next one to be no double click.
    void Click(const std::string& name, PointerButton button = PointerButton::Left) {
        driver.TapAt(PlaceOf(name), button);
        driver.Wait(20);
    }

    /// Selects what the group shows or, through its list, another of its entries.
    void Pick(const std::string& group, const std::string& entry = {}) {
        if (entry.empty()) return Click("Group " + group);
        Click("Group " + group, PointerButton::Right);
        Click("Entry " + entry);
    }

    void Paint(const Cells& path, PointerButton button = PointerButton::Left) {
        Input::Current().ReportMove(PlaceOf(path.front()));
        Input::Current().ReportButton(button, true);
        for (const CellPosition cell : path) {
            Input::Current().ReportMove(PlaceOf(cell));
            driver.Wait();
        }
        Input::Current().ReportButton(button, false);
        driver.Wait();
    }
    void Erase(const Cells& path) { Paint(path, PointerButton::Right); }

    void Wheel(CellPosition cell, float notches) {
        Input::Current().ReportMove(PlaceOf(cell));
        Input::Current().ReportWheel(notches);
        driver.Wait();
    }

    void SetKey(Key key, bool down) {
        Input::Current().ReportKey(key, down);
        driver.Wait();
    }

    /// The cell in the edited record: "Default_Full Wafer_floor | Normal".
    static std::string Contents(CellPosition cell) {
        std::string text;
        for (const PanelData& layer : Editor().CSD.panels[IndexOf(cell)].listinfo) {
            text += fmt::format("{} ", NameOf(layer.paneltype));
        }
        return fmt::format("{}| {}", text, NameOf(Editor().CSD.items[IndexOf(cell)]));
    }

    /// "Start Left Right 10".
    static std::string Describe(const ConveyerBeltInfo& belt) {
        return fmt::format("{} {} {} {}", NameOf(belt.Type), NameOf(belt.Dir_In), NameOf(belt.Dir_Out),
                           belt.WaropIndex);
    }
    /// The belt in one cell of a record, as the game reads it, or "none".
    static std::string Belt(const Stage& stage, int index) {
        const PanelData* layer = StageGrid::FindLayer(stage, index, PanelType::ConveyerBelt);
        return layer ? Describe(FromJson<ConveyerBeltInfo>(layer->addData)) : "none";
    }
    /// In the edited record.
    static std::string Belt(CellPosition cell) { return Belt(Editor().CSD, IndexOf(cell)); }

    LogCapture log;
    ScratchFolder project;
    Driver driver{{.size = {kEditorWidth, kEditorHeight}}};
};

}  // namespace marzipan
