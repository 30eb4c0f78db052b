/*
 * Implements what pieces share: binding to a cell, colour and picture, falling, and input. Objects
 * come from a pool, so Awake finds the renderer once and each Init then clears what the last use
 * left behind. A press stores the piece in Swap_A; entering another with the button held stores
 * that one in Swap_B and may ask MatchManager to swap them. These fields are static, so all pieces
 * share a single press.
 */
#include "board/items/item.h"

#include "abilities/ability_manager.h"
#include "abilities/effects/effect_manager.h"
#include "board/items/creature_items.h"
#include "board/items/item_manager.h"
#include "core/object_pool.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"
#include "platform/tween/tween.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

/// With two colours to draw from, the chance of missing the other one this often is beyond all play.
constexpr int kOtherColorTries = 64;

// A SOFT landing has three steps and takes 0.3 seconds; one that is neither SOFT nor HARD has two
// and takes 0.2.
constexpr float kSquashStepSeconds = 0.1f;
constexpr Vector3 kFlattened{1.1f, 0.9f, 1};
constexpr Vector3 kNarrowed{0.9f, 1.1f, 1};

}  // namespace

void Item::Awake() {
    m_SpriteRender = Object().GetInChildren<SpriteRenderer>();
}

void Item::Init(Board* board, ItemType type, ColorType color) {
    // The managers come first because the colour draw at the end goes through m_MatchMgr.
    m_MatchMgr = MatchManager::Instance;
    m_UIMgr = UI_ThreeMatch::Instance;
    m_EffectMgr = EffectManager::Instance;
    m_AbilityMgr = AbilityManager::Instance;

    m_Board = board;
    m_ItemType = type;
    m_Conbinetype = ItemType::None;
    m_MissionApplied = false;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
    m_CreateAnim = false;
    m_WarpPassCount = 0;
    m_ItemDestoryTime = kDefaultDestroySeconds;
    m_ItemDrop.Init();

    // Its last use may have ended in the middle of any animation.
    SetVisible(true);
    Object().SetLocalScale(1);
    Object().SetLocalEuler(Vector3(0));
    Picture().SetLocalPosition(Vector3(0));
    m_SpriteRender->color = kWhite;
    ResetSprite();

    // Rnd is resolved here, so SetColor and its overrides receive the drawn colour.
    SetColor(color == ColorType::Rnd ? GetRandomColor() : color);
}

int Item::GetDestoryScore(bool /*combo*/) {
    return DestoryScore;
}

void Item::CombineBrust(ItemType combinetype, Action /*Complete*/) {
    // Records the partner and drops the completion, so a kind that combines overrides this to
    // finish its burst.
    m_Conbinetype = combinetype;
}

void Item::Destroy() {
    ObjectPool::Instance->Restore(Object());
}

void Item::SetDestroyTime(float DestoryTime, bool bBust) {
    m_ItemDestoryTime = DestoryTime;
    // m_BrustArround keeps its value, so a silenced burst can still hit its neighbours.
    m_BrustEffect = m_BrustScore = m_BrustSound = bBust;
}

bool Item::IsSpecialItem() const {
    return IsSpecial(m_ItemType) || m_ItemType == ItemType::BonusCross || m_ItemType == ItemType::BonusBomb;
}

void Item::PlayBurstSound() const {
    if (m_BrustSound) SoundManager::Instance->PlayEffect("combo1");
}

void Item::ReportMission(MissionType type, MissionKind kind) {
    MissionManager::Instance->MissionApply(Object(), type, kind);
}

// Picture and colour.

SceneObject& Item::Picture() const {
    return m_SpriteRender->Object();
}

void Item::SetVisible(bool visible) {
    Picture().SetActive(visible);
}

bool Item::IsVisible() const {
    return Picture().ActiveSelf();
}

void Item::SetSprite(int index) {
    // An index outside the list, such as 6 with six sprites, leaves the present picture.
    if (index >= 0 && index < std::ssize(List_KindSprite)) m_SpriteRender->sprite = List_KindSprite[index];
}

void Item::ResetSprite() {
    Picture().SetLocalScale(1);
    Picture().SetLocalEuler(Vector3(0));
}

void Item::SetColor(ColorType color) {
    // Set before SetSprite, because an override may pick its frames by m_Color.
    m_Color = color;
    if (color != ColorType::None) SetSprite(ColorIndex(color));
}

ColorType Item::GetRandomColor() const {
    return m_MatchMgr->GetRandomColor();
}

ColorType Item::GetRandomOtherColor() const {
    // With two equally likely colours, 64 misses in a row have a chance of 1 in 2 to the 64th. A
    // stage that yields only m_Color uses up the tries and keeps it.
    for (int i = 0; i < kOtherColorTries; ++i) {
        if (const ColorType color = GetRandomColor(); color != m_Color) return color;
    }
    return m_Color;
}

// Place and motion.

Vector3 Item::CellPosition() const {
    return m_Board->GetBoardPos();
}

void Item::ResetPosition() {
    Object().SetPosition({Vector2(CellPosition()), 0});
}

void Item::ResetTransform() {
    ResetPosition();
    Object().SetLocalScale(1);
    Object().SetLocalEuler(Vector3(0));
}

Routine Item::DropAnim(Vector3 des, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir) {
    while (m_CreateAnim) co_await NextFrame();
    // On the piece, whoever runs this, so that the segment ends with the piece.
    StartRoutine(m_ItemDrop.Co_ItemDrop(this, des, Create, side, bd, std::move(onComplete), drop_Dir));
}

void Item::ListDropAnim(DROP_DIR drop_Dir) {
    using Hardness = ItemManager::ItemHardness;
    const Hardness hardness = ItemManager::Instance->Hardness;
    if (hardness == Hardness::HARD) return;

    Sequence squash(Object());
    const auto scaleTo = [&](Vector3 scale) {
        squash.Append(Tweens::Scale(Object(), scale, kSquashStepSeconds).SetEase(Ease::OutCubic));
    };
    // A vertical SOFT landing scales to 1.1 by 0.9, then 0.9 by 1.1, then back to 1; a sideways
    // one starts with the narrow shape.
    const bool vertical = drop_Dir == DROP_DIR::U || drop_Dir == DROP_DIR::D;
    scaleTo(vertical ? kFlattened : kNarrowed);
    if (hardness == Hardness::SOFT) scaleTo(vertical ? kNarrowed : kFlattened);
    scaleTo(Vector3(1));
}

// Touches.

bool Item::AcceptsTouches() const {
    // m_MatchMgr is null until the first Init, and until then the piece ignores touches.
    return m_MatchMgr && m_MatchMgr->IsResting();
}

bool Item::CheackNeighbor(const Item* item) const {
    for (const SQR_DIR side : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        // There may be no cell on that side, and diagonal cells are not looked at.
        const Board* neighbor = m_Board->Neighbor(side);
        if (neighbor && neighbor->m_item == item) return true;
    }
    return false;
}

void Item::OnPointerDown(const PointerEvent&) {
    // A combination reads the pair when its swap ends, so a press during the swap must not replace it.
    if (!AcceptsTouches() || m_MatchMgr->isSwitching) return;
    OnClickItem.Raise(this);

    // Read after the event, so a listener that changes the state decides how this press is
    // handled.
    const TouchState state = m_MatchMgr->m_TouchState;
    if (state == TouchState::CashItemUse) {
        m_UIMgr->CashItemUse(m_Board);
    } else if (state != TouchState::NotTouch) {
        Swap_A = this;
        SwitchStart = state == TouchState::Switching;
        SwitchingTouch = false;
    }
}

void Item::OnPointerEnter(const PointerEvent& event) {
    // A mouse also enters without a button held, and may have been let go while touches were not accepted.
    if (!event.held || !AcceptsTouches() || this == Swap_A) return;

    if (m_MatchMgr->m_TouchState == TouchState::JellyMonDrop) {
        Swap_B = this;
        SwitchingTouch = true;
    } else if (m_MatchMgr->m_TouchState == TouchState::Switching && SwitchStart && Swap_A->CheackNeighbor(this) &&
               Swap_A->m_Board->m_item == Swap_A) {
        // Reached only if the pressed piece still stands in its own cell, beside this one.
        // Clearing SwitchStart limits a press to one swap, even if the drag goes on over more
        // pieces.
        Swap_B = this;
        SwitchStart = false;
        SwitchingTouch = true;
        m_MatchMgr->Switching(Swap_A, Swap_B);
    }
}

void Item::OnPointerUp(const PointerEvent&) {
    // Cleared even when touches are refused, so a released press cannot start a swap later.
    SwitchStart = false;
    if (AcceptsTouches() && m_MatchMgr->m_TouchState == TouchState::JellyMonDrop) JellyMon::JellyMonDrop(m_Board);
}

}  // namespace marzipan
