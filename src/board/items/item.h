#pragma once

#include "board/items/item_drop.h"
#include "core/data/enums.h"
#include "core/data/kinds.h"
#include "platform/render/sprite.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

class AbilityManager;
class Board;
class EffectManager;
class MatchManager;
class SpriteRenderer;
class UI_ThreeMatch;

/// A piece: what stands in a cell. It also turns a press and drag into a swap.
///
/// The cell counts as bursting, and the turn waits, until the piece has called the completion that came with `Brust`,
/// `Take` or `CombineBrust`. So every override calls it exactly once, or hands it to an ability that does.
class Item : public Component {
public:
    static constexpr float kDefaultDestroySeconds = 0.25f;

    // Set by the template.

    SpriteList List_KindSprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;   ///< A burst beside it bursts it too.
    bool HaveNextItem = false;  ///< It leaves a piece of its own, so an earned special goes elsewhere.

    // Set for each use.

    MatchManager* m_MatchMgr = nullptr;
    UI_ThreeMatch* m_UIMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
    AbilityManager* m_AbilityMgr = nullptr;
    /// The picture. Whatever else the piece shows hangs below it.
    SpriteRenderer* m_SpriteRender = nullptr;
    Board* m_Board = nullptr;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    /// The partner's kind, if it burst as the host of a combination.
    ItemType m_Conbinetype = ItemType::None;
    ItemDrop m_ItemDrop;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;  ///< Its burst hits the side neighbours.
    bool m_BrustSound = true;
    bool m_CreateAnim = false;  ///< It is still appearing, and its fall waits.
    int m_WarpPassCount = 0;
    /// Seconds from the completion of its burst to its removal.
    float m_ItemDestoryTime = kDefaultDestroySeconds;
    bool m_MissionApplied = false;

    // The present press.

    static inline Event<Item*> OnClickItem;
    static inline bool SwitchingTouch = false;  ///< It has moved onto a second piece.
    static inline bool SwitchStart = false;     ///< It may still start a swap.
    static inline Item* Swap_A = nullptr;       ///< The pressed piece.
    static inline Item* Swap_B = nullptr;       ///< The piece it moved onto: the centre of a combination.

    virtual int GetDestoryScore(bool combo);
    /// Binds it to a cell and forgets its last use. `Rnd` becomes one of the stage's colours.
    virtual void Init(Board* board, ItemType type, ColorType color);
    /// Takes over the state of another piece of its kind, which a warp or belt is remaking here.
    virtual void Copy(Item* /*item*/) {}
    virtual void Brust(Action /*Complete*/) {}
    /// Collects it at its exit.
    virtual void Take(Action /*Complete*/) {}
    virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
    /// The partner of a combination is removed by asking it to combine with `None`.
    virtual void CombineBrust(ItemType combinetype, Action Complete);
    /// Reports it to the goals, once at most.
    virtual void MissionApply() { m_MissionApplied = true; }
    /// Gives it back to the pool.
    virtual void Destroy();
    virtual void SetSprite(int index);
    virtual void ResetSprite();
    virtual void SetColor(ColorType color);

    void SetVisible(bool visible);
    bool IsVisible() const;
    /// `bBust` switches the effect, score and sound of its burst.
    void SetDestroyTime(float DestoryTime, bool bBust);
    void SetBrustSound(bool snd) { m_BrustSound = snd; }

    ColorType GetRandomColor() const;
    /// Its own colour, if the stage yields no other.
    ColorType GetRandomOtherColor() const;
    void SetColorRandom() { SetColor(GetRandomColor()); }
    void SetColorRandomOther() { SetColor(GetRandomOtherColor()); }

    /// Whether `item` stands beside, above or below it.
    bool CheackNeighbor(const Item* item) const;
    bool IsSpecialItem() const;

    /// One segment of a fall, which begins when the piece has finished appearing.
    Routine DropAnim(Vector3 des, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir);
    /// The squash of a landing.
    void ListDropAnim(DROP_DIR drop_Dir);
    void ResetPosition();
    void ResetTransform();

    void Awake() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    Item() = default;

    bool AcceptsTouches() const;
    SceneObject& Picture() const;
    Vector3 CellPosition() const;
    /// The pop of a plain piece, unless this burst is silent.
    void PlayBurstSound() const;
    /// Marks the goal as reported, and tells whether that is news.
    bool BeginMissionReport() { return !std::exchange(m_MissionApplied, true); }
    void ReportMission(MissionType type, MissionKind kind);
};

/// A kind of piece that knows how many of its objects are in play, copies made for an animation included.
template <class Kind>
class CountedItem : public Item {
public:
    static inline int m_Count = 0;

    void OnEnable() override { ++m_Count; }
    void OnDisable() override {
        Item::OnDisable();
        --m_Count;
    }
};

}  // namespace marzipan
