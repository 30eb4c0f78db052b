/*
 * Edits one cell of the stage: it shows what the stage holds at INDEX, and turns strokes of the
 * mouse into changes. A left stroke puts the selected palette entry in, a right one takes that
 * kind of thing out. Changes go to the pictures and members first, and SaveCopyData then writes
 * the cell back as a whole. The focus is the exception, since it goes straight into the stage's
 * own list. Init must set INDEX before the cell is loaded or saved.
 */
#include "editor/eboard.h"

#include <algorithm>

#include "core/data/stage_grid.h"
#include "core/saturate.h"
#include "editor/comp_manager.h"
#include "editor/drop_eboard.h"
#include "editor/editor_manager.h"

namespace marzipan {

void EBoard::Awake() {
    Edit_Mgr = EditorManager::Instance;
}

// The scene can be left in the middle of a drag.
void EBoard::OnDestroy() {
    isDown = false;
    ListEboard_Clear();
}

void EBoard::Init(int x, int y) {
    X = x;
    Y = y;
    // Row by row: the cell at x = 2, y = 3 gets 2 + 3 * kSide.
    INDEX = x + Stage::kSide * y;
}

Stage& EBoard::CCS() const {
    return Edit_Mgr->CSD;
}

EBoard* EBoard::Beside(int right, int down) const {
    return Edit_Mgr->GetEBoard(StageGrid::Neighbour(INDEX, {right, down}));
}

void EBoard::Reset() {
    ClearFrom(PanelD);
}

// Nothing is saved while loading. SaveCopyData assigns `DropDirs` and clears `listinfo`, the very
// vectors being walked here, and would write back a cell that is only half read.
void EBoard::Load() {
    const Stage& stage = CCS();
    IninDropDir(stage.DropDirs[INDEX]);
    for (const PanelData& layer : stage.panels[INDEX].listinfo) LoadLayer(layer);

    // Cleared first, because SetItem leaves the old item in place when the cell cannot take one.
    ShowItem(nullptr);
    if (const ItemType type = stage.items[INDEX]; type != ItemType::None) {
        const ItemComp* icomp = CompManager::GetItemComp(type, stage.colors[INDEX]);
        SetItem(icomp ? icomp : &Edit_Mgr->StandIn<ItemComp>(INDEX, type, stage.colors[INDEX]), false);
    }
    Etc_Img->Show(std::ranges::count(stage.focus, INDEX) ? CompManager::GetEtcComp(EtcType::Focus) : nullptr);
}

void EBoard::LoadLayer(const PanelData& layer) {
    const PanelComp* pcomp = CompManager::GetPanelComp(layer.paneltype, layer.defence);
    if (!pcomp) pcomp = &Edit_Mgr->StandIn<PanelComp>(INDEX, layer.paneltype, layer.defence);

    SlotFor(layer.paneltype).Value = layer.value;
    if (layer.paneltype == PanelType::ConveyerBelt) {
        try {
            m_ConveyerBeltInfo = FromJson<ConveyerBeltInfo>(layer.addData);
        } catch (const JsonError&) {
            m_ConveyerBeltInfo = {};
            Edit_Mgr->NoteOddity(INDEX, "the belt's description is unreadable");
        }
    }
    SetPanel(*pcomp, false);
}

// Rebuilds the cell's record from what it now shows, so a caller must finish its changes first.
// Layers are stored in the order of Slots(), with empty slots left out, and only a belt layer
// carries a description.
void EBoard::SaveCopyData() {
    Stage& stage = CCS();
    stage.DropDirs[INDEX] = Drop_EBoard->DropComps();

    std::vector<PanelData>& layers = stage.panels[INDEX].listinfo;
    layers.clear();
    for (const Slot* slot : Slots()) {
        if (!slot->Comp) continue;
        layers.push_back({slot->Comp->m_PanelType, slot->Comp->Defence, slot->Value,
                          slot->Holds(PanelType::ConveyerBelt) ? ToJson(m_ConveyerBeltInfo) : std::string()});
    }

    stage.items[INDEX] = Item_Comp ? Item_Comp->m_ItemType : ItemType::None;
    stage.colors[INDEX] = Item_Comp ? Item_Comp->m_ColorType : ColorType::None;
    Edit_Mgr->TextInfoUpdate();
}

void EBoard::ShowItem(const ItemComp* icomp) {
    Item_Comp = icomp;
    Item_Img->Show(icomp);
}

void EBoard::SetItem(const ItemComp* icomp, bool save) {
    // The lookup gives null for an unknown entry, and a cell that cannot take an item keeps what
    // it has. Neither case saves.
    if (!icomp || !CheckPossbleItem()) return;
    ShowItem(icomp);
    if (save) SaveCopyData();
}

void EBoard::SetPlainItem() {
    SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), false);
}

void EBoard::DeleteItem() {
    if (!Item_Comp) return;
    ShowItem(nullptr);
    // A deleted item is replaced by a plain one of random colour; with `isControl` the cell stays
    // empty. SetPlainItem does not save, so the one save below covers both cases.
    if (!Edit_Mgr->isControl) SetPlainItem();
    SaveCopyData();
}

void EBoard::SetDropDir(const DropComp* dcomp, bool save) {
    if (!dcomp) return;
    Drop_EBoard->SetDropImage(*dcomp);
    if (save) SaveCopyData();
}

void EBoard::DeleteDropDir() {
    Drop_EBoard->DeleteDropImage();
    SaveCopyData();
}

void EBoard::IninDropDir(const std::vector<DROP_DIR>& drop_dirs) {
    Drop_EBoard->DeleteDropImage();
    for (const DROP_DIR dir : drop_dirs) SetDropDir(CompManager::GetDropComp(dir), false);
}

void EBoard::SetEtc(const EtcComp& ecomp) {
    Etc_Img->Show(&ecomp);
    // A drag can cross the same cell twice, yet the list holds its index once.
    if (!std::ranges::count(CCS().focus, INDEX)) CCS().focus.push_back(INDEX);
}

void EBoard::DeleteEtc() {
    Etc_Img->Show(nullptr);
    std::erase(CCS().focus, INDEX);
}

void EBoard::EventPointerDown(PointerButton button) {
    isDown = true;
    if (button == PointerButton::Middle) return;
    isLeftDown = button == PointerButton::Left;
    Paint();
}

void EBoard::EventPointerEnter() {
    MouseOver = true;
    // This is what makes a drag paint: a cell entered with the button down is treated as if it had
    // been pressed.
    if (isDown) Paint();
}

void EBoard::EventPointerUp() {
    isDown = false;
    // Runs before the list is cleared, while the cells gathered by the stroke are still in it.
    ConveyerBeltSetting();
    ListEboard_Clear();
}

void EBoard::Paint() {
    if (!isLeftDown) return OnRightSingleDown();
    ListEboard_Add();
    OnLeftSingleDown();
}

void EBoard::OnLeftSingleDown() {
    const Comp* selected = Edit_Mgr->SelectComp();
    if (!selected) return;
    // The casts hold because each kind of entry passes its own CompType to the base constructor.
    switch (selected->m_CompType) {
        case CompType::Item: return SetItem(static_cast<const ItemComp*>(selected), true);
        case CompType::Panel: return SetPanel_Click(*static_cast<const PanelComp*>(selected));
        case CompType::Drop: return SetDropDir(static_cast<const DropComp*>(selected), true);
        case CompType::Etc: return SetEtc(*static_cast<const EtcComp*>(selected));
    }
}

// The selected entry says what kind of thing to remove. Items, arrows and focus go whichever entry
// of that kind is selected, while DeletePanel is told the exact one.
void EBoard::OnRightSingleDown() {
    const Comp* selected = Edit_Mgr->SelectComp();
    if (!selected) return;
    switch (selected->m_CompType) {
        case CompType::Item: return DeleteItem();
        case CompType::Panel: return DeletePanel(*static_cast<const PanelComp*>(selected));
        case CompType::Drop: return DeleteDropDir();
        case CompType::Etc: return DeleteEtc();
    }
}

void EBoard::Update() {
    const float wheel = MouseOver ? Input::Wheel() : 0;
    if (wheel == 0) return;
    // The sign alone counts, so a fast turn of the wheel still moves the number by one in a frame.
    Edit_Mgr->isControl ? TurnWarpNumber(wheel < 0 ? -1 : 1) : TurnBeltEnd(wheel < 0);
}

void EBoard::TurnWarpNumber(int step) {
    if (!PanelT.Holds(PanelType::Warp_In) && !PanelT.Holds(PanelType::Warp_Out)) return;
    // The number stops at 0: a step of -1 from 0 gives max(-1, 0) = 0. SaveCopyData stores it as
    // the layer's value.
    PanelT.Value = std::max(SaturatedSum(PanelT.Value, step), 0);
    PanelT.Text->SetText(std::to_string(PanelT.Value));
    SaveCopyData();
}

}  // namespace marzipan
