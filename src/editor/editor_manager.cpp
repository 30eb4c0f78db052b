/*
 * Builds the editor's grid and runs its side panels: selection, spawn line switches and counts.
 * Cells are made in `Start` before the stage is loaded, because loading fills them. One set of
 * switches serves two sets of lines, those of the columns and those of the rows; `ToggleOn`
 * remembers which is on show, and `ToggleBoxSave` and `ToggleBoxLoad` move it to and from `CSD`.
 * The counts are not kept up cell by cell but taken afresh from the grid by `TextInfoUpdate`.
 */
#include "editor/editor_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "editor/comp_manager.h"
#include "editor/drop_eboard.h"
#include "editor/eboard.h"
#include "editor/spawn_lines.h"
#include "platform/scene/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"

namespace marzipan {
namespace {

Stage::SpawnLine& LinesOf(Stage& stage, std::size_t kind, bool byColumn) {
    // `kind` is also the row in `List_Toggle`, so the two tables must keep the same order.
    return stage.*(byColumn ? kSpawnLineFields[kind].byColumn : kSpawnLineFields[kind].byRow);
}

template <class Kind>
void Count(std::vector<std::pair<Kind, int>>& tally, Kind kind, int plus) {
    auto entry = std::ranges::find(tally, kind, &std::pair<Kind, int>::first);
    // A new kind goes to the end of the list, and one whose count falls to 0 leaves it.
    if (entry == tally.end()) entry = tally.insert(entry, {kind, 0});
    entry->second += plus;
    if (entry->second <= 0) tally.erase(entry);
}

}  // namespace

void EditorManager::Start() {
    CreateCells();
    LoadStage();
}

void EditorManager::Update() {
    isControl = Input::KeyHeld(Key::LeftControl);
    if (ToggleSwitch->Value() != ToggleOn) {
        // The switches still show the old set, so they are stored before `ToggleOn` changes. The
        // other way round, the columns' lines would be written over the rows'.
        ToggleBoxSave();
        ToggleOn = ToggleSwitch->Value();
        ToggleBoxLoad();
        ToggleSwitchText->SetText(ToggleOn ? "X" : "Y");
    }
    if (Input::KeyDown(Key::KeypadEnter)) PlayGame();
}

void EditorManager::Destory_Scene() {
    CompManager::Destory_Comp();
}

void EditorManager::CreateCells() {
    m_ListEBoard.clear();
    // Row by row, so that the cell at (x, y) has the place y * kSide + x in the list, as the index
    // arithmetic expects.
    for (int y = 0; y < Stage::kSide; ++y) {
        for (int x = 0; x < Stage::kSide; ++x) {
            SceneObject& cell = EBoard_Prefab->Instantiate(*EditorField);
            cell.name = fmt::format("Cell_{}_{}", x, y);
            cell.SetLocalPosition(Vector2(CellWidth * x, -CellHight * y));
            m_ListEBoard.push_back(cell.Get<EBoard>());
            m_ListEBoard.back()->Init(x, y);
        }
    }
}

EBoard* EditorManager::GetEBoard(int index) const {
    return index >= 0 && index < std::ssize(m_ListEBoard) ? m_ListEBoard[index] : nullptr;
}

void EditorManager::SetSelectComp(Comp* comp) {
    m_SelectComp = comp;
    m_selectionName->SetText(comp ? comp->Describe() : std::string());
    const bool showArrows = comp && comp->m_CompType == CompType::Drop;
    for (const EBoard* cell : m_ListEBoard) cell->Drop_EBoard->Object().SetActive(showArrows);
}

SceneObject& EditorManager::AddStandInObject() {
    SceneObject& object = Object().AddChild("StandIn");
    object.SetActive(false);
    object.Add<UISprite>("editor_unknown");
    return object;
}

void EditorManager::ToggleBoxSave() {
    for (std::size_t kind = 0; kind < List_Toggle.size(); ++kind) {
        std::ranges::transform(List_Toggle[kind].lines, LinesOf(CSD, kind, ToggleOn).begin(), &UIToggle::Value);
    }
}

void EditorManager::ToggleBoxLoad() {
    for (std::size_t kind = 0; kind < List_Toggle.size(); ++kind) {
        const Stage::SpawnLine& lines = LinesOf(CSD, kind, ToggleOn);
        for (std::size_t i = 0; i < lines.size(); ++i) List_Toggle[kind].lines[i]->SetValueSilently(lines[i]);
        // On when every line is on; a single line off turns it off.
        List_Toggle[kind].all->SetValueSilently(lines == Stage::kEveryLine);
    }
}

void EditorManager::clickAllCheckToggle(int idxType) {
    if (idxType < 0 || idxType >= std::ssize(List_Toggle)) return;
    const ToggleRow& row = List_Toggle[idxType];
    // Changes the switches alone. The stage gets them at the next `ToggleBoxSave`.
    for (UIToggle* line : row.lines) line->SetValueSilently(row.all->Value());
}

void EditorManager::TextInfoUpdate() {
    TextInfoInit();
    for (EBoard* cell : m_ListEBoard) {
        if (cell->Item_Comp) SetTextInfo(cell->Item_Comp->m_ItemType, 1);
        for (const EBoard::Slot* slot : cell->Slots()) {
            // Counts cells, not objects: a stele over four cells adds 4. The floor is left out.
            if (slot->Comp && slot != &cell->PanelD) SetTextInfo(slot->Comp->m_PanelType, 1);
        }
    }
    DrawTextInfo();
}

void EditorManager::TextInfoInit() {
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
}

void EditorManager::SetTextInfo(ItemType type, int Plus) {
    if (type != ItemType::Normal) Count(Dic_TextInfo_Item, type, Plus);
}

void EditorManager::SetTextInfo(PanelType type, int Plus) {
    if (type != PanelType::Default_Full) Count(Dic_TextInfo_Panel, type, Plus);
}

void EditorManager::DrawTextInfo() {
    std::string text;
    const auto append = [&text](const auto& tally) {
        for (const auto& [kind, count] : tally) text += fmt::format("{}\n[ffff00]{}[-]\n", NameOf(kind), count);
    };
    append(Dic_TextInfo_Item);
    append(Dic_TextInfo_Panel);
    m_textInfoList->SetText(text);
}

}  // namespace marzipan
