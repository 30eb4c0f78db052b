/*
 * Builds a cell and empties it again. `Init` comes first: it clears away the last play and fixes
 * the fall directions that later steps rely on. Layers then arrive through `GenPanel`, which keeps
 * them in the cell's own stack, or through `GenSpecialPanel`, which files them in lists shared by
 * all cells; pieces arrive through `GenItem`. The two kinds of layer also leave separately:
 * `PanelDestroy` clears one cell's stack, `SpecialPanelDestory` gives back what the shared lists
 * name.
 */
#include "board/board.h"

#include "board/items/item.h"
#include "board/items/item_manager.h"
#include "board/panels/bottle_cage_panel.h"
#include "board/panels/conveyer_belt_panel.h"
#include "board/panels/jam_panel.h"
#include "board/panels/panel_manager.h"
#include "board/panels/ring_panel.h"
#include "board/panels/stele_panel.h"
#include "core/object_pool.h"
#include "engine/match_manager.h"
#include "engine/stage_state.h"
#include "platform/system/check.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

// A new piece grows from half size to full size within a tenth of a second.
constexpr float kAppearScale = 0.5f;
constexpr float kAppearSeconds = 0.1f;

// Gives the objects back but leaves the list as it was; a caller that goes on using the list must
// clear it.
void RestoreAll(const auto& panels) {
    for (Panel* panel : panels) ObjectPool::Instance->Restore(panel->Object());
}

}  // namespace

void Board::Init(int x, int y, const Stage& stage) {
    X = x;
    Y = y;
    m_stage = &stage;
    // Rows count downwards while y grows upwards, hence the minus: cell (2, 3) lies two widths to
    // the right and three heights down.
    Object().SetLocalPosition(Vector3(x * MatchDefine::BoardWidth, -y * MatchDefine::BoardHeight, 0));

    m_PossibleDropDirs = stage.DropDirs.at(Index());
    // `List` is a marker and no direction. It is taken out of the directions and remembered as a
    // flag, so a record with `List` and one direction leaves that one direction. A record with
    // `List` alone would leave none and fail the check below.
    IsListDrop = std::erase(m_PossibleDropDirs, DROP_DIR::List) > 0;
    MZ_CHECK(!m_PossibleDropDirs.empty(), "stages are validated when they are loaded");
    SeleteDropIndex = 0;
    LinkNeighbors();

    // Routines and delayed calls end before the piece and the layers go, so that none of them
    // resumes on an object already given back.
    StopAllRoutines();
    CancelInvoke();
    ItemDestroy();
    PanelDestroy();
    ResetFlags();
    Side_Dir = Random::Range(0, 2) == 0 ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

// A stage may be left at any frame, so this includes what its routines would have put back themselves.
void Board::ResetFlags() {
    IsMatchingCheck = IsMatchBrust = IsItemBrusting = IsPanelBrusting = IsDropAnim = false;
    PanelBrustingCount = 0;
    m_NextItemType = ItemType::None;
    m_BrustScore = 0;
    m_ScoreShowing = m_ItemScoreDelay = m_PanelScoreDelay = false;

    ClearCreatorFlags();
    IsWarpInBoard = IsWarpOutBoard = false;
    IsConveyerBeltBoard = IsCakeBoard = IsJamBoard = IsRingBoard = IsSteleHide = false;
    m_warpInBoard = m_warpOutBoard = nullptr;
    // These layers lie outside the stack, so the cell only forgets them here;
    // `SpecialPanelDestory` is what returns them to the pool.
    m_warpInPanel = m_warpOutPanel = nullptr;
    CoveyerItem = nullptr;
}

// Call it once per stage, before the lists are emptied: afterwards nothing names these layers any
// more, and a second call with the lists still filled would give the same objects back twice.
void Board::SpecialPanelDestory() {
    RestoreAll(ListWarpPanel);
    RestoreAll(ListFoodArvPanel);
    RestoreAll(ListBearStartPanel);
    RestoreAll(ListConveyerBeltPanel);
}

// Cells go only with their scene, and the shared lists must not point into it afterwards.
void Board::OnDestroy() {
    ResetStageState(StageReset::SceneEnd);
}

// Makes a layer as a child of the cell, centred and at the depth of its kind. It is not recorded
// anywhere yet; the caller must store it, or nothing will give it back.
Panel* Board::MakePanel(PanelType type, int def, int val, const std::string& addInfo) {
    Panel* panel = PanelManager::Instance->CreatePanel(type, Object());
    MZ_CHECK(panel, "every kind of layer needs a template");
    panel->Object().SetLocalPosition(GetDropPanelPostion(type, 0, 0));
    panel->Init(this, type, def, val, addInfo);
    return panel;
}

void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo) {
    m_defaultPanel = MakePanel(type, def, val, addInfo);
}

SceneObject* Board::MakeEdgeMask(Vector2 offset) {
    SceneObject& mask = m_maskPrefab->Instantiate(Object());
    mask.SetLocalPosition(offset);
    return &mask;
}

void Board::MaskPanelX(float y) {
    // The first mask stays: a later call with another offset changes nothing until `PanelDestroy`
    // has removed it.
    if (!m_maskX) m_maskX = MakeEdgeMask({0, y});
}

void Board::MaskPanelY(float x) {
    if (!m_maskY) m_maskY = MakeEdgeMask({x, 0});
}

Panel* Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // A shared layer joins this stack as it is: `def` and `addInfo` go unused, and it is not
    // registered again, since the cell that made it has done so.
    if (Panel* shared = SharedPanel(type, val)) return m_listPanel.emplace_back(shared);

    Panel* panel = m_listPanel.emplace_back(MakePanel(type, def, val, addInfo));
    Register(panel);
    return panel;
}

// Cells are built in index order, so the top left cell of a stele or jewel tree has its layer already.
Panel* Board::SharedPanel(PanelType type, int val) const {
    // For a stele, `val` is the index of its top left cell: with `val` 10, cell 10 makes the layer
    // and cell 11 borrows it. Parts B, C and D of a jewel tree look left, up and diagonally for
    // part A, so those neighbours must exist. On null, `GenPanel` makes a new layer.
    switch (type) {
        case PanelType::Stele:
            return val == Index() ? nullptr : MatchManager::Instance->m_ListBoard.at(val)->GetPanel(PanelType::Stele);
        case PanelType::JewelTree_B: return Left()->GetPanel(PanelType::JewelTree_A);
        case PanelType::JewelTree_C: return Top()->GetPanel(PanelType::JewelTree_A);
        case PanelType::JewelTree_D: return TopLeft()->GetPanel(PanelType::JewelTree_A);
        default: return nullptr;
    }
}

// Runs once for each layer that is made, after it has joined the stack. The casts rely on every
// kind having a template of the matching class.
void Board::Register(Panel* panel) {
    switch (panel->m_PanelType) {
        case PanelType::Jam:
            IsJamBoard = true;
            static_cast<JamPanel*>(panel)->JoinNeighbors();
            break;
        case PanelType::Stele_Hide: IsSteleHide = true; break;
        case PanelType::Stele:
            static_cast<StelePanel*>(panel)->SetSteleBoards(static_cast<SteleType>(panel->Defence));
            break;
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D: IsCakeBoard = true; break;
        case PanelType::MagicColor: ListMagicColorBoard.push_back(this); break;
        case PanelType::Ring:
            IsRingBoard = true;
            ListRingPanel.push_back(static_cast<RingPanel*>(panel));
            break;
        case PanelType::Bottle_Cage: ListBottlePanel.push_back(static_cast<BottleCagePanel*>(panel)); break;
        default: MarkCreator(panel->m_PanelType);
    }
}

void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo) {
    Panel* panel = MakePanel(type, def, val, addInfo);
    // A belt stays centred and unturned; the other kinds sit on an edge and follow the direction
    // of fall.
    if (type == PanelType::ConveyerBelt) {
        IsConveyerBeltBoard = true;
        ListConveyerBeltPanel.push_back(static_cast<ConveyerBeltPanel*>(panel));
        return;
    }

    const Vector3 downstreamEdge = GetDropPanelPostion(type, 0);
    panel->Object().SetLocalPosition(downstreamEdge);
    // Reads the cell's current fall direction, so `Init` must have run.
    SetDropRotation(panel->Object());
    switch (type) {
        case PanelType::Warp_In:
            IsWarpInBoard = true;
            m_warpInPanel = ListWarpPanel.emplace_back(panel);
            m_warpOutBoard = FindWarpPartner(PanelType::Warp_Out, val);
            ++WarpCount;
            break;
        case PanelType::Warp_Out:
            // An exit sits on the opposite edge, where its pieces come in: the downstream edge (0,
            // -h) becomes (0, h).
            panel->Object().SetLocalPosition(-Vector2(downstreamEdge));
            IsWarpOutBoard = true;
            m_warpOutPanel = ListWarpPanel.emplace_back(panel);
            m_warpInBoard = FindWarpPartner(PanelType::Warp_In, val);
            break;
        case PanelType::FoodArrive: ListFoodArvPanel.push_back(panel); break;
        case PanelType::JellyBearStart: ListBearStartPanel.push_back(panel); break;
        default: MZ_CHECK(false, "this kind of layer belongs in the stack");
    }
}

// From the stage's record, since the partner's cell may not have been built yet.
Board* Board::FindWarpPartner(PanelType type, int pair) const {
    // Entrance and exit carry the same pair number. The first cell in index order with a matching
    // layer wins; null means that the pair has no such end.
    for (int index = 0; index < kCellCount; ++index) {
        for (const PanelData& layer : m_stage->panels[index].listinfo) {
            if (layer.paneltype == type && layer.value == pair) return MatchManager::Instance->m_ListBoard[index];
        }
    }
    return nullptr;
}

void Board::PanelDestroy() {
    // The member is cleared before the tile is given back, so the cell never names an object that
    // is in the pool. The masks below are destroyed instead, because they were instantiated from a
    // template and not taken from the pool.
    if (Panel* tile = std::exchange(m_defaultPanel, nullptr)) ObjectPool::Instance->Restore(tile->Object());
    if (m_maskX) std::exchange(m_maskX, nullptr)->Destroy();
    if (m_maskY) std::exchange(m_maskY, nullptr)->Destroy();
    RestoreAll(m_listPanel);
    m_listPanel.clear();
}

void Board::PanelDestroy(PanelType type) {
    PanelDestroy(GetPanel(type));
}

void Board::PanelDestroy(Panel* panel) {
    // A layer that is not in this stack is left alone, and so is null, which `GetPanel` gives for
    // a kind the cell lacks. Only this cell forgets the layer: a stele or jewel tree remains in
    // the stacks of its other cells.
    if (std::erase(m_listPanel, panel) > 0) ObjectPool::Instance->Restore(panel->Object());
}

Item* Board::GenItem(ItemType type, ColorType color, GenItemOptions options) {
    // Asking for `None` does not empty the cell: the present piece stays.
    if (type == ItemType::None) return nullptr;
    if (m_item) {
        const bool bearGivesUp = type == ItemType::Normal && Holds(ItemType::JellyBear);
        // The goal must be reported before `ItemDestroy`, while the piece is still there.
        if (!bearGivesUp) m_item->MissionApply();
        ItemDestroy();
    }

    Item* item = m_item = CreateItem(type, color);
    SceneObject& object = item->Object();
    // The drop vector points to the source, so the piece starts one cell pitch upstream. This only
    // places it; the fall is started elsewhere.
    if (options.falling) object.SetPosition(GetBoardPos() + kCellPitch * GetDropVector());
    item->m_CreateAnim = options.falling && ItemManager::Instance->WaitCreateAnim;
    object.SetLocalScale(kAppearScale);
    // The callback holds the piece and not the cell, so the flag is cleared even if the piece has
    // moved on to another cell by then.
    Tweens::Scale(object, 1, kAppearSeconds).OnComplete([item] { item->m_CreateAnim = false; });

    if (options.score) MatchManager::Instance->ScoreTextShow(item->CreateScore, this, color);
    return item;
}

Item* Board::CreateItem(ItemType type, ColorType color) {
    SceneObject* object = ItemManager::Instance->CreateItem(type);
    MZ_CHECK(object, "every kind of piece needs a template");
    // A world position, unlike that of a layer, since the piece is not made as a child of the
    // cell.
    object->SetPosition(GetBoardPos());
    Item* item = object->Get<Item>();
    item->Init(this, type, color);
    return item;
}

void Board::ItemDestroy() {
    // The cell lets go of the piece first, so anything that looks at it during `Destroy` finds it
    // empty.
    if (m_item) std::exchange(m_item, nullptr)->Destroy();
    // A piece removed in mid-fall never lands, and without this the cell would go on counting as
    // busy.
    IsDropAnim = false;
}

}  // namespace marzipan
