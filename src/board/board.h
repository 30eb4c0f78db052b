#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/match_define.h"
#include "board/panels/panel.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

class BottleCagePanel;
class ConveyerBeltPanel;
class GravityDisplayer;
class Item;
class RingPanel;
class Template;
struct Stage;

struct BurstOptions {
    /// The burst of an area ability: the cell stays unmarked during the delay.
    bool range = false;
    float delay = 0;
    /// The piece plays its own sound.
    bool sound = false;
    /// The piece's score is multiplied by the combo counter.
    bool comboScore = false;
};

/// How abilities burst a cell.
inline constexpr BurstOptions kRangeBurst{.range = true, .sound = true};

struct GenItemOptions {
    /// The piece appears one cell upstream, ready to fall in.
    bool falling = false;
    /// Its creation score is shown.
    bool score = false;
};

/// One cell of the playing field: at most one piece, a stack of layers, and the flags that the turn pipeline polls to
/// learn whether the field has settled.
///
/// A fall direction names the side that pieces come *from*. The cell on that side is the source; the feeder is the cell
/// that really hands pieces over, which lies beyond any gaps or at the other end of a warp.
class Board : public Component {
public:
    int X = 0, Y = 0;
    const Stage* m_stage = nullptr;

    Item* m_item = nullptr;
    /// Bottom first. A stele or a jewel tree is one object in the stacks of all its cells.
    std::vector<Panel*> m_listPanel;
    /// The background tile. Like belts, warps and markers it lies outside the stack and is never hit.
    Panel* m_defaultPanel = nullptr;

    /// Edge masks hide the pieces that fall in from beyond an outer row (`m_maskX`) or column (`m_maskY`).
    const Template* m_maskPrefab = nullptr;
    SceneObject* m_maskX = nullptr;
    SceneObject* m_maskY = nullptr;
    GravityDisplayer* m_GravityDisplayer = nullptr;

    // What the turn pipeline polls.

    bool IsMatchingCheck = false;  ///< The cell must be tested for a match.
    bool IsMatchBrust = false;     ///< It is marked to burst with a matched shape.
    bool IsItemBrusting = false;   ///< Its piece is bursting, combining or being collected.
    bool IsPanelBrusting = false;  ///< Its top layer is being hit, or a hit on it is reserved.
    bool IsDropAnim = false;       ///< A piece is falling into it.
    int PanelBrustingCount = 0;    ///< Layer hits that have not ended yet.
    /// The piece that the running burst leaves behind.
    ItemType m_NextItemType = ItemType::None;

    // What the layers have made of the cell.

    bool IsCreatorEmpty = false;
    bool IsCreatorFood = false, IsCreatorSprial = false, IsCreatorTimeBomb = false;
    bool IsCreatorFoodSprial = false, IsCreatorFoodTimeBomb = false, IsCreatorSprialTimeBomb = false;
    bool IsCreatorKey = false, IsCreatorKeyFood = false, IsCreatorKeyTimeBomb = false;
    bool IsWarpInBoard = false, IsWarpOutBoard = false;
    bool IsConveyerBeltBoard = false, IsCakeBoard = false, IsJamBoard = false, IsRingBoard = false;
    bool IsSteleHide = false;

    Board* m_warpInBoard = nullptr;   ///< Of an exit: its entrance.
    Board* m_warpOutBoard = nullptr;  ///< Of an entrance: its exit.
    Panel* m_warpInPanel = nullptr;
    Panel* m_warpOutPanel = nullptr;
    /// The piece that a belt took out of the cell for its last move.
    Item* CoveyerItem = nullptr;

    // Fall directions.

    bool IsListDrop = false;                   ///< The stage file makes the cell a fall start.
    std::vector<DROP_DIR> m_PossibleDropDirs;  ///< At least one; fixed by `Init`.
    int SeleteDropIndex = 0;                   ///< The current one.
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;       ///< The diagonal that a side drop tries first.

    // Shared by all cells, for one stage. `ResetStageState` empties them.

    static inline std::vector<Board*> ListMagicColorBoard;
    static inline std::vector<Panel*> ListWarpPanel, ListFoodArvPanel, ListBearStartPanel;
    static inline std::vector<RingPanel*> ListRingPanel;
    static inline std::vector<BottleCagePanel*> ListBottlePanel;
    static inline std::vector<ConveyerBeltPanel*> ListConveyerBeltPanel;
    /// The colours that the tutorial wants the next spawned pieces to have.
    static inline std::vector<ColorType> ListSeed;
    static inline bool IsTutorialSeed = false;
    /// The number of warp entrances, and so how often a piece may pass one before the field has settled.
    static inline int WarpCount = 0;

    // Building (board.cpp).

    /// Empties the cell, ends whatever it was still doing, and places it. All 81 cells must exist, and `stage` must
    /// outlast the play.
    void Init(int x, int y, const Stage& stage);
    /// Gives the warps, belts, food exits and bear starts back to the pool. Their lists still name them.
    static void SpecialPanelDestory();
    void OnDestroy() override;

    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo);
    void MaskPanelX(float y);
    void MaskPanelY(float x);
    /// Puts a layer on top of the stack and returns it.
    Panel* GenPanel(PanelType type, int def, int val = 0, const std::string& addInfo = {});
    /// For belts, warps, food exits and bear starts.
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo);
    /// Removes the tile, the edge masks and the whole stack.
    void PanelDestroy();
    void PanelDestroy(PanelType type);
    void PanelDestroy(Panel* panel);

    /// Puts a new piece into the cell. The one it replaces reports its goal, unless a bear gives way to a plain piece.
    Item* GenItem(ItemType type, ColorType color, GenItemOptions options = {});
    /// A loose piece at the cell's position, which the cell does not hold.
    Item* CreateItem(ItemType type, ColorType color);
    /// Removes the piece without goal or score.
    void ItemDestroy();
    /// Takes the next colour off the tutorial's seed, which must be in force.
    static ColorType TakeSeedColor();

    // Layers and pieces (board_queries.cpp).

    /// The lowest layer of that kind or class, or null.
    Panel* GetPanel(PanelType type) const {
        for (Panel* panel : m_listPanel) {
            if (panel->m_PanelType == type) return panel;
        }
        return nullptr;
    }
    template <class T>
    T* GetPanel() const {
        for (Panel* panel : m_listPanel) {
            if (auto* found = dynamic_cast<T*>(panel)) return found;
        }
        return nullptr;
    }
    ConveyerBeltPanel* GetConveyerBeltPanel() const;
    /// `None` without a piece.
    ColorType PieceColor() const;

    /// There is a piece, and it has that flag.
    bool IsItemExist() const { return m_item != nullptr; }
    bool Holds(ItemType type) const;
    bool IsItemMatch() const;
    bool IsItemSwitch() const;
    bool IsItemDrop() const;
    bool IsItemBrust() const;
    bool IsItemArountBrust() const;
    bool IsItemHaveNextItem() const;

    bool IsPanelItemExist() const { return EveryLayer(&Panel::ItemExist); }
    bool IsPanelItemDrop() const { return EveryLayer(&Panel::ItemDrop); }
    bool IsPanelItemMatch() const { return EveryLayer(&Panel::ItemMatch); }
    bool IsPanelItemSwitch() const { return EveryLayer(&Panel::ItemSwitch); }
    bool IsPanelItemBrust() const { return EveryLayer(&Panel::ItemBrust); }
    bool IsPanelBrust() const { return EveryLayer(&Panel::PanelBrust); }
    bool IsPanelDestory() const { return EveryLayer(&Panel::PanelDestroy); }
    bool IsPanelArountBrust() const;
    bool IsPanelTogetherMission() const;
    /// A layer holds the piece in place.
    bool IsPanelCage() const;
    /// The cell can never hold a piece.
    bool IsPanelFixed() const;
    /// The cell takes no part in goals that cover the field.
    bool IsPanelNeverMission() const;
    /// The top layer can be hit and destroyed.
    bool IsPanelBrustDestroy() const;
    /// The top layer can be hit.
    bool IsNowPanelBrust() const;
    /// The cell is a gap in the field.
    bool IsEmptyPanel() const { return GetPanel(PanelType::Default_Empty) != nullptr; }
    bool Empty() const { return !m_item && m_listPanel.empty(); }

    /// Piece, layers and pipeline flags together.
    bool IsNowItemEmpty() const { return !m_item && IsPanelItemExist(); }
    bool IsNowItemMatch() const;
    bool IsNowItemSwitch() const;
    bool IsNowMatchSwitch() const;
    bool IsNowItemBrust() const;
    bool IsNowPanelBrustDestroy() const;
    bool IsNowBoardBrust() const;
    /// The cell can hand its piece on at this moment.
    bool IsNowItemDrop() const;
    /// Pieces can pass through the cell, now or once it is no longer busy.
    bool IsCondItemDrop() const;

    // Neighbours, null beyond the edge, and geometry (board_geometry.cpp).

    int Index() const { return X + MatchDefine::MaxX * Y; }
    bool Equals(const Board* bd) const { return bd && X == bd->X && Y == bd->Y; }

    Board* Neighbor(SQR_DIR dir) const { return m_neighbors[static_cast<int>(dir)]; }
    Board* Neighbor(DROP_DIR dir) const {
        // The first four directions of both kinds are listed in the same order.
        return dir == DROP_DIR::List ? nullptr : m_neighbors[static_cast<int>(dir) + static_cast<int>(SQR_DIR::TOP)];
    }
    /// 0 to 3: top, bottom, right, left.
    Board* Neighbor(int i) const;
    Board* Top() const { return Neighbor(SQR_DIR::TOP); }
    Board* Bottom() const { return Neighbor(SQR_DIR::BOTTOM); }
    Board* Left() const { return Neighbor(SQR_DIR::LEFT); }
    Board* Right() const { return Neighbor(SQR_DIR::RIGHT); }
    Board* TopLeft() const { return Neighbor(SQR_DIR::TOPLEFT); }
    Board* TopRight() const { return Neighbor(SQR_DIR::TOPRIGHT); }
    Board* BottomLeft() const { return Neighbor(SQR_DIR::BOTTOMLEFT); }
    Board* BottomRight() const { return Neighbor(SQR_DIR::BOTTOMRIGHT); }

    DROP_DIR DropDir() const { return m_PossibleDropDirs[SeleteDropIndex]; }
    /// Ignores a direction that the cell does not have.
    void SetDropDir(DROP_DIR dir);
    /// The source.
    Board* Drop() const { return Neighbor(DropDir()); }
    /// The source, or the entrance of a warp exit.
    Board* RealDrop() const { return IsWarpOutBoard ? m_warpInBoard : Drop(); }
    /// The source for each possible direction; an entry beyond the edge is null.
    const std::vector<Board*>& Drops() const { return m_drops; }
    /// The cells on either side of the source.
    Board* DropLeft() const;
    Board* DropRight() const;
    /// The neighbours that take their pieces from this cell: leaving out fixed cells and warp exits, or, for
    /// `GravityReference`, only spawn points.
    std::vector<Board*> DropReference() const;
    std::vector<Board*> GravityReference() const;
    bool GravityReferenceItemExist() const;

    /// This cell and those beyond it up to the edge; with a `rimit`, no more than that many.
    std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit = 0);
    /// The square that reaches `range` cells each way, or only its outline, in index order.
    std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
    /// The same around the 2 x 2 block whose top left cell this is.
    std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;

    Vector3 GetBoardPos() const { return Object().Position(); }
    /// The unit vector towards the source.
    Vector3 GetDropVector() const;
    /// One cell downstream, at depth `z`.
    Vector3 GetWarpDropVector(float z) const;
    /// `margin` beyond the downstream edge, at the depth of that kind of layer.
    Vector3 GetDropPanelPostion(PanelType type, float margin) const;
    static Vector3 GetDropPanelPostion(PanelType type, float x, float y) { return {x, y, LayerDepth(type)}; }
    /// Turns something that is drawn for downward gravity to the cell's.
    void SetDropRotation(SceneObject& trans) const;

    // Refill (board_refill.cpp, board_spawn.cpp).

    /// One step of the refill here and upstream: every piece that can, moves one cell. `pb` is the cell that asks, null
    /// at a fall start. True when the cell passes pieces on and is supplied.
    bool GravityDropItemRow(Board* pb = nullptr);
    /// The same for straight-down columns only.
    bool DropItemRow(Board* pb = nullptr);
    /// The feeder; null at the head of a chain.
    Board* GetDropBoard() const;
    Board* GetTopBoard() const;
    /// Draws a new direction for `drop`, or for this cell, preferring a source that has a piece to give.
    void ChangeDropDir(Board* drop = nullptr);
    /// The diagonal cell from which `bd` could take a piece.
    Board* SideDrop(Board* bd);
    bool IsCheckDropLine(const Board* side) const;
    /// No cell that this one feeds is waiting for a piece.
    bool CheckLastDrop() const;
    /// The same for one such cell. `firstReference` is the warp entrance at which the question began, if any.
    static bool CheckLastDrop(const Board* dropReference, const Board* firstReference);
    /// Takes over the piece of `drop` and lets it fall in; `side` is a diagonal move.
    void ItemDrop(Board* drop, bool side);
    void ItemDropAnim(bool create, bool side);

    /// These three tell whether a piece was spawned into the cell.
    bool TopSpawnItem();
    bool CreatorSpawnItem(Board* top);
    bool CreatorSpawnItem_Side(Board* side);
    /// At a warp exit: the piece of the entrance `top` comes out here, and sinks away there.
    void WarpOutItemCreate(Board* top);
    void WarpInItemDestroy(Board* top);

    // Match search (board_match.cpp). Nothing here allocates once the lists have grown.

    using Cells = std::vector<Board*>;

    /// The other cells of every line and square that the piece is part of. The next search overwrites the list.
    const Cells& FindMatchesAround();
    /// The other cells of a line of three or more, left or top first and nearest first; else none.
    Cells& FindMatchesHorizontal(Cells& list) const;
    Cells& FindMatchesVertical(Cells& list) const;
    /// The other three cells of the first square that matches.
    Cells& FindMatches2X2(Cells& list) const;
    bool FindMatches2X2(ColorType color, Cells& list) const;
    bool FindMatches2X2(bool right, bool bottom, ColorType color, Cells& list) const;
    /// Only squares without the neighbour on the side `exception`.
    bool FindMatches2X2(ColorType color, SQR_DIR exception, Cells& list) const;
    /// Appends the run of that colour that begins at the neighbour.
    void FindMatches_Dir_Recursive(ColorType color, Cells& list, SQR_DIR dir) const;
    /// Append the whole run through this cell, itself included.
    void FindMatches_X_Recursive(ColorType color, Cells& list);
    void FindMatches_Y_Recursive(ColorType color, Cells& list);
    static bool FindMatches_Color_Check(ColorType color, const Board* board);

    // Bursts (board_burst.cpp, board_mystery.cpp).

    /// Bursts the piece if it may burst, and hits the top layer in any case.
    void Brust(BurstOptions options);
    /// Bursts the piece as one of a combination; `combinetype` is its partner's kind, or `None`.
    void CombineBrust(ItemType combinetype);
    /// Collects the piece, without touching layers or neighbours.
    void Take();
    /// Hits the four side neighbours.
    void AroundBrust();
    /// Hits the top layer; `arroundRoot` is the bursting neighbour of a side hit.
    void PanelBrust(Board* arroundRoot);
    /// Shows the points of piece and layer as one number over `db`, as soon as both are known.
    void ShowSore_Init(Board* db, ColorType color);
    void MysteryChange(ColorType color);

    bool IsJamPanelPossible() const;
    void JamPanelCreate(float delay = 0);
    /// For a blast that carries jam: spreads it here, and tells whether the blast still carries it.
    bool JamPanelCreateCountinue(bool jam);

private:
    bool EveryLayer(bool Panel::*flag) const {
        for (const Panel* panel : m_listPanel) {
            if (!(panel->*flag)) return false;
        }
        return true;
    }

    void LinkNeighbors();
    void ResetFlags();
    void ClearCreatorFlags();
    void MarkCreator(PanelType type);
    Panel* MakePanel(PanelType type, int def, int val, const std::string& addInfo);
    Panel* SharedPanel(PanelType type, int val) const;
    void Register(Panel* panel);
    Board* FindWarpPartner(PanelType type, int pair) const;
    SceneObject* MakeEdgeMask(Vector2 offset);

    bool HasPassedEveryWarp() const;
    bool TakesFrom(const Board* cell) const;
    bool IsDropReference(const Board* neighbor) const;
    bool IsGravityReference(const Board* neighbor) const;
    Cells SideNeighborsThat(bool (Board::*test)(const Board*) const) const;

    bool RefillStep();
    bool TakeFrom(Board* feeder);
    bool TakeFromTheSide(Board* left, Board* right);

    Routine Co_Brust(BurstOptions options);
    void BeginItemBurst();
    void ScoreItem(bool combo);
    Action BurstCompletion(bool comboScore);
    Routine Co_ItemBrustComplete();
    void LeaveNextItem(ColorType color);
    Routine Co_TakeComplete();
    void TakeSideHit(Board* from);
    Panel* HitTarget(bool sideHit) const;
    Routine Co_PanelBrustComplete(Panel* panel, Life life);
    Routine Co_ShowScore(Board* db, ColorType color);

    Cells MatchItemList, TempList;
    std::array<Board*, 9> m_neighbors{};  ///< By `SQR_DIR`.
    Cells m_drops;
    /// The refill is on its way upstream from here; it must not come round again through a circle of warps.
    bool m_refilling = false;

    // The floating score of the running burst. A delay is set while that share of it is not known yet.
    int m_BrustScore = 0;
    bool m_ScoreShowing = false;
    bool m_ItemScoreDelay = false, m_PanelScoreDelay = false;
};

/// Jam goes with what starts on it: a match that touches jam, and a blast or a creature that sets off from a jammed
/// cell, cover each cell they reach, `delaySeconds` after they get there. Where it started is read when it sets off, so
/// the caller carries `fromJam` along.
inline void SpreadJam(Board& cell, bool fromJam, float delaySeconds = 0) {
    if (fromJam) cell.JamPanelCreate(delaySeconds);
}

}  // namespace marzipan
