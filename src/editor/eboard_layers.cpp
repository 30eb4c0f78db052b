/*
 * Fills and empties the layers of one cell. `SlotFor` turns a kind into its slot, and `SetPanel`
 * works in a fixed order: it removes what the new kind cannot share the cell with, puts a full
 * floor beneath it where needed, and then places it. `DeletePanel` goes the other way and may
 * leave a plain piece. `SetPanel_Click` handles kinds that cover several cells by calling
 * `SetPanel` on each of those. The stage record is written last, once the slots are settled.
 */
#include <algorithm>

#include "board/match_define.h"
#include "board/panels/panel_manager.h"
#include "core/data/kinds.h"
#include "editor/comp_manager.h"
#include "editor/drop_eboard.h"
#include "editor/eboard.h"

namespace marzipan {
namespace {

using enum PanelType;

/// The board's art is drawn for a smaller cell.
constexpr float kArtScale = EBoard::kSize / (kCellPitch * kArtUnitsPerWorldUnit);
/// From the cell's edge to the middle of a marker that lies on it.
constexpr float kMarkerInset = 10;

/// A kind that the game has no template for forbids nothing. A jewel tree has one template for all its quarters.
bool Allows(PanelType type, bool Panel::*rule) {
    const Panel* info = PanelManager::Instance->GetPanelInfo(IsJewelTree(type) ? JewelTree_A : type);
    return !info || info->*rule;
}

const PanelComp& PlainEntry(PanelType type) {
    return *CompManager::GetPanelComp(type, PanelComp::kNoDefence);
}

/// Shows the picture at the board's scale, with its top left corner that many cells left of and above this cell's.
void Spread(CompImage& image, int left, int up) {
    image.size = image.sprite->size * kArtScale;
    // The position is that of the picture's middle, so half its size is added. Quarter 3 of a tree
    // passes 1 and 1, which puts the corner at (-80, 80).
    image.Object().SetLocalPosition(Vector2(-left, up) * EBoard::kSize + Vector2(0.5f, -0.5f) * image.size);
}

}  // namespace

// The kinds are numbered by their depth.
EBoard::Slot& EBoard::SlotFor(PanelType type) {
    // The tests run from the highest numbers down, and each counts on the ones above it: a stele
    // has to be caught before the range from `Jam` up.
    if (type >= Creator_Empty) return PanelD;
    if (type == Stele) return PanelB;
    if (type >= Jam) return PanelF;
    if (type >= Fixed_Block) return PanelUn;
    return type > Warp_In ? PanelUp : PanelT;
}

bool EBoard::CheckPossbleItem(const PanelComp& pcomp) {
    return Allows(pcomp.m_PanelType, &Panel::ItemExist);
}

bool EBoard::CheckPossbleTogetherMission(const PanelComp& pcomp) {
    return Allows(pcomp.m_PanelType, &Panel::TogetherMission);
}

bool EBoard::CheckPossbleItem() {
    return AllLayersAllow(&Panel::ItemExist);
}

bool EBoard::CheckBoardMission() {
    return AllLayersAllow(&Panel::TogetherMission);
}

bool EBoard::AllLayersAllow(bool Panel::*rule) {
    bool hasLayer = false;
    for (const Slot* slot : Slots()) {
        if (!slot->Comp) continue;
        if (!Allows(slot->Comp->m_PanelType, rule)) return false;
        hasLayer = true;
    }
    // A cell without layers allows nothing.
    return hasLayer;
}

void EBoard::SetPanel_Click(const PanelComp& pcomp) {
    const PanelType type = pcomp.m_PanelType;
    if (type == Stele) {
        for (EBoard* cell : GetSteleBoads(pcomp.Defence)) {
            // Set first, because `Place` carries the slot's number over and compares it with
            // `INDEX` to find the anchor.
            cell->PanelB.Value = INDEX;
            cell->SetPanel(pcomp, true);
        }
        return;
    }

    SetPanel(pcomp, true);
    if (type != Cake_A && type != JewelTree_A) return;
    for (int quarter = 1; quarter < 4; ++quarter) {
        const auto part = static_cast<PanelType>(static_cast<int>(type) + quarter);
        // Quarters 1, 2 and 3 go right, below, and below right. One that would fall beyond the
        // edge is left out.
        if (EBoard* cell = Beside(quarter % 2, quarter / 2)) {
            cell->SetPanel(*CompManager::GetPanelComp(part, pcomp.Defence), true);
        }
    }
}

std::vector<EBoard*> EBoard::GetSteleBoads(int type) const {
    std::vector<EBoard*> cells;
    const SteleSize extent = SizeOfStele(type).value_or(SteleSize{});
    for (int row = 0; row < extent.rows; ++row) {
        for (int column = 0; column < extent.columns; ++column) {
            EBoard* cell = Beside(column, row);
            if (!cell || cell->PanelB.Comp) return {};
            cells.push_back(cell);
        }
    }
    return cells;
}

void EBoard::SetPanel(const PanelComp& pcomp, bool save) {
    MakeRoomFor(pcomp);
    Slot& slot = SlotFor(pcomp.m_PanelType);
    if (&slot == &PanelD) {
        PlaceFloor(pcomp);
        if (pcomp.m_PanelType == Default_Full) SetPlainItem();
    } else {
        // A layer above the floor needs a full one. `PlaceFloor` is used rather than `SetPanel`,
        // which would also drop in a plain piece.
        if (!PanelD.Holds(Default_Full)) PlaceFloor(PlainEntry(Default_Full));
        // The floor must be in place by now, as a cell without layers would refuse jam or wafer. A
        // refusal leaves `PanelF` as it is.
        if (&slot != &PanelF || CheckBoardMission()) Place(slot, pcomp);
        // Comes after `Place`, which resets the turn of the picture and hides the end marker.
        if (pcomp.m_PanelType == ConveyerBelt) ConveyerBeltUpdate(save);
    }
    if (save) SaveCopyData();
}

void EBoard::MakeRoomFor(const PanelComp& pcomp) {
    if (!CheckPossbleItem(pcomp)) ShowItem(nullptr);
    if (!CheckPossbleTogetherMission(pcomp)) Clear(PanelF);

    const PanelType type = pcomp.m_PanelType;
    if (IsCake(type)) ClearFrom(PanelUn);
    if (type == Default_Empty || type == Creator_Empty || IsJewelTree(type) || IsSpawner(type)) ClearFrom(PanelB);
}

void EBoard::PlaceFloor(const PanelComp& pcomp) {
    Place(PanelD, pcomp);
    if (pcomp.m_PanelType == Default_Empty) PanelD.Img->Show(nullptr);
    if (pcomp.m_PanelType != Default_Full) return;
    // A negative defence gives a checkerboard square by the parity of the index: cell 4 gets
    // `PanelD_Spr1`, cell 5 `PanelD_Spr2`.
    PanelD.Img->sprite = pcomp.Defence >= 0 ? PanelD_Spr3 : INDEX % 2 == 0 ? PanelD_Spr1 : PanelD_Spr2;
}

void EBoard::Place(Slot& slot, const PanelComp& pcomp) {
    const PanelType type = pcomp.m_PanelType;
    const bool numbered = type == Stele || type == Warp_In || type == Warp_Out;
    const int value = numbered ? slot.Value : 0;
    Clear(slot);
    slot.Comp = &pcomp;
    slot.Value = value;
    if (numbered) slot.Text->SetText(std::to_string(value));

    CompImage& image = *slot.Img;
    image.Show(&pcomp);
    image.size = Vector2(kSize);
    image.Object().SetLocalPosition(kMiddle);
    image.Object().SetLocalEuler(Vector3(0));
    if (&slot == &PanelT) {
        image.UseSpriteSize();
        // The cell runs from 0 at its top to -80 at its bottom, so the marker of `Warp_Out` lies
        // at -10, by the top edge, and others at -70, by the bottom.
        image.Object().SetLocalY(type == Warp_Out ? -kMarkerInset : kMarkerInset - kSize);
    } else if (IsJewelTree(type)) {
        const int quarter = static_cast<int>(type) - static_cast<int>(JewelTree_A);
        Spread(image, quarter % 2, quarter / 2);
    } else if (type == Stele) {
        // The anchor shows the whole slab; the other cells only its number.
        value == INDEX ? Spread(image, 0, 0) : image.Show(nullptr);
    }
}

void EBoard::Clear(Slot& slot) {
    slot.Comp = nullptr;
    slot.Value = 0;
    slot.Img->Show(nullptr);
    if (slot.Text) slot.Text->SetText({});
    if (&slot == &PanelUn) PanelUn_Img_Sub->SetActive(false);
}

void EBoard::ClearFrom(const Slot& first) {
    const auto slots = Slots();
    for (auto slot = std::ranges::find(slots, &first); slot != slots.end(); ++slot) Clear(**slot);
    ShowItem(nullptr);
}

void EBoard::DeletePanel(const PanelComp& pcomp) {
    Slot& slot = SlotFor(pcomp.m_PanelType);
    if (pcomp.m_PanelType == Default_Full) {
        // Removing a full floor leaves a hole. `SetPanel` clears the other layers and the piece,
        // but the arrow picture is not one of them.
        Drop_EBoard->DeleteDropImage();
        SetPanel(PlainEntry(Default_Empty), false);
    } else if (&slot == &PanelD) {
        SetPanel(PlainEntry(Default_Full), false);
    } else {
        Clear(slot);
    }
    // A kind that forbids pieces left the cell without one, so a plain one fills it again.
    if (!CheckPossbleItem(pcomp)) SetPlainItem();
    SaveCopyData();
}

}  // namespace marzipan
