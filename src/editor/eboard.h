#pragma once

#include <array>
#include <vector>

#include "core/data/stage.h"
#include "editor/comp.h"
#include "platform/scene/input.h"

namespace marzipan {

class DropEBoard;
class EditorManager;
class Panel;

/// One cell of the editor's grid: six layers, a piece, fall arrows and a focus mark. It writes itself into the edited
/// stage after every change. Its origin is its top left corner.
class EBoard : public Component {
public:
    static constexpr float kSize = 80;
    static constexpr Vector2 kMiddle{kSize / 2, -kSize / 2};

    /// The place of one layer. Each kind of layer has its own slot, and replaces what it finds there.
    struct Slot {
        const PanelComp* Comp = nullptr;
        CompImage* Img = nullptr;
        /// For the two slots whose layers carry a number: a stele's anchor cell, a warp's pair.
        UILabel* Text = nullptr;
        int Value = 0;

        bool Holds(PanelType type) const { return Comp && Comp->m_PanelType == type; }
    };

    /// Bottom to top: the floor; a stele; jam, wafer or a stele's cover; blocks and belts; cages and spawners; markers.
    Slot PanelD, PanelB, PanelF, PanelUn, PanelUp, PanelT;
    const ItemComp* Item_Comp = nullptr;
    ConveyerBeltInfo m_ConveyerBeltInfo;

    // From the template.

    CompImage* Item_Img = nullptr;
    CompImage* Etc_Img = nullptr;
    /// Marks the open end of a belt.
    SceneObject* PanelUn_Img_Sub = nullptr;
    DropEBoard* Drop_EBoard = nullptr;
    /// The two squares of the checkerboard, and the plain floor.
    const Sprite *PanelD_Spr1 = nullptr, *PanelD_Spr2 = nullptr, *PanelD_Spr3 = nullptr;
    /// Straight, and a corner.
    const Sprite *ConveyerBelt1 = nullptr, *ConveyerBelt2 = nullptr;

    int X = 0, Y = 0, INDEX = 0;
    bool MouseOver = false;

    void Init(int x, int y);
    std::array<Slot*, 6> Slots() { return {&PanelD, &PanelB, &PanelF, &PanelUn, &PanelUp, &PanelT}; }

    // The stage record.

    /// Empties the layers and the piece.
    void Reset();
    /// Shows what the record holds for this cell, and changes nothing in it.
    void Load();
    void SaveCopyData();

    // Layers.

    /// Places the whole of a cake, jewel tree or stele with this cell as its top left corner.
    void SetPanel_Click(const PanelComp& pcomp);
    void SetPanel(const PanelComp& pcomp, bool save);
    /// Empties the slot that `pcomp` would go into, whatever it holds.
    void DeletePanel(const PanelComp& pcomp);
    /// Empty when a stele of that shape would leave the board or meet another.
    std::vector<EBoard*> GetSteleBoads(int type) const;

    /// Whether that kind of layer, or all of this cell's, allows a piece.
    static bool CheckPossbleItem(const PanelComp& pcomp);
    bool CheckPossbleItem();
    /// The same for jam, wafer and a stele's cover.
    static bool CheckPossbleTogetherMission(const PanelComp& pcomp);
    bool CheckBoardMission();

    // The piece, the arrows and the focus mark.

    void SetItem(const ItemComp* icomp, bool save);
    /// Leaves a random plain piece or, with Control held, none.
    void DeleteItem();
    void SetDropDir(const DropComp* dcomp, bool save);
    void DeleteDropDir();
    void IninDropDir(const std::vector<DROP_DIR>& drop_dirs);
    void SetEtc(const EtcComp& ecomp);
    void DeleteEtc();

    // Belts.

    /// Makes one belt of the cells that the drag has crossed.
    static void ConveyerBeltSetting();
    /// Draws the belt. With `save` it first closes a loop whose two ends face each other.
    void ConveyerBeltUpdate(bool save);
    /// The side of the first cell that faces the second; columns count before rows.
    static ConveyerBeltDir GeDirOtherBoard(int c_index, int o_index);
    static bool IsArroundBoard(int c_index, int o_index);
    /// `GeDirOtherBoard`, for two cells that share a side.
    static ConveyerBeltDir GetArroundDir(int c_index, int o_index) { return GeDirOtherBoard(c_index, o_index); }
    void ListEboard_Add();
    static void ListEboard_Clear() { List_EBoard.clear(); }

    // The pointer.

    void EventPointerDown(PointerButton button);
    void EventPointerEnter();
    void EventPointerUp();
    void EventPointerExit() { MouseOver = false; }
    void OnLeftSingleDown();
    void OnRightSingleDown();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override { EventPointerDown(event.button); }
    void OnPointerEnter(const PointerEvent&) override { EventPointerEnter(); }
    void OnPointerUp(const PointerEvent&) override { EventPointerUp(); }
    void OnPointerExit(const PointerEvent&) override { EventPointerExit(); }

private:
    /// The cells that the left button has crossed since its press, in order and each once.
    static inline std::vector<EBoard*> List_EBoard;
    static inline bool isDown = false, isLeftDown = true;

    Stage& CCS() const;
    /// Null beyond the edge.
    EBoard* Beside(int right, int down) const;
    void Paint();

    Slot& SlotFor(PanelType type);
    bool AllLayersAllow(bool Panel::*rule);
    void LoadLayer(const PanelData& layer);
    void MakeRoomFor(const PanelComp& pcomp);
    void Place(Slot& slot, const PanelComp& pcomp);
    void PlaceFloor(const PanelComp& pcomp);
    void Clear(Slot& slot);
    /// The piece, and the layers from `first` up.
    void ClearFrom(const Slot& first);
    void ShowItem(const ItemComp* icomp);
    void SetPlainItem();

    void TurnWarpNumber(int step);
    void TurnBeltEnd(bool clockwise);
    void CloseBeltLoop();
    void DrawBelt();

    EditorManager* Edit_Mgr = nullptr;
};

}  // namespace marzipan
