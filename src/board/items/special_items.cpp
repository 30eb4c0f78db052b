/*
 * Turns the bursts and combinations of special pieces into calls to the ability manager.
 * `CombineBrust` notes the partner, asks `CheckCombine` and passes an accepted one to the
 * subclass's `Combine`; `MissionApply` later uses the noted partner to report the pair's goal.
 * Strength is the order of `Family`, so the same comparison decides who may host a pair and which
 * goal it earns. The bonus pieces at the end stand outside this scheme and only burst.
 */
#include "board/items/special_items.h"

#include "abilities/ability_manager.h"
#include "board/items/glow.h"
#include "engine/match_manager.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kBonusSpinSeconds = 0.4f;

/// Specials from the weakest to the strongest; the two straight lines are one family.
enum Family { kNoFamily = -1, kLine, kCross, kBomb, kRainbow };

Family FamilyOf(ItemType type) {
    switch (type) {
        case ItemType::Line_X:
        case ItemType::Line_Y: return kLine;
        case ItemType::Line_C: return kCross;
        case ItemType::Bomb: return kBomb;
        case ItemType::Rainbow: return kRainbow;
        default: return kNoFamily;
    }
}

struct FamilyGoals {
    MissionKind alone;
    /// By the partner's family, which is never the stronger one.
    std::array<MissionKind, 4> with;
};

// Indexed by the host's family, then the partner's, so the rows must keep the order of `Family`.
// The places left out in the shorter rows belong to stronger partners, which `MissionApply` does
// not look up.
constexpr FamilyGoals kGoals[] = {
    {MissionKind::Line, {MissionKind::Line_Line}},
    {MissionKind::Cross, {MissionKind::Cross_Line, MissionKind::Cross_Cross}},
    {MissionKind::Bomb, {MissionKind::Bomb_Line, MissionKind::Bomb_Cross, MissionKind::Bomb_Bomb}},
    {MissionKind::Rainbow,
     {MissionKind::Rainbow_Line, MissionKind::Rainbow_Cross, MissionKind::Rainbow_Bomb, MissionKind::Rainbow_Rainbow}},
};

}  // namespace

bool BlastItem::CheckCombine(ItemType combinetype) const {
    const Family partner = FamilyOf(combinetype);
    // A bomb (2) takes lines (0), crosses (1) and bombs, but not a rainbow (3). `kNoFamily` needs
    // its own test, because -1 would pass as weaker than everything.
    return combinetype == ItemType::Butterfly || (partner != kNoFamily && partner <= FamilyOf(m_ItemType));
}

void BlastItem::CombineBrust(ItemType combinetype, Action Complete) {
    // Stored even when the pair is refused, since `MissionApply` makes its own check of the
    // partner.
    m_Conbinetype = combinetype;
    if (CheckCombine(combinetype)) {
        Combine(combinetype, std::move(Complete));
    } else {
        // A refused pair must still report its end, or whoever waits for `Complete` would wait on.
        Complete();
    }
}

void BlastItem::MissionApply() {
    if (!BeginMissionReport()) return;
    // The type must be one of the specials: `kNoFamily` would index the table at -1.
    const Family own = FamilyOf(m_ItemType);
    const Family partner = FamilyOf(m_Conbinetype);
    ReportMission(MissionType::OrderS, kGoals[own].alone);
    // A cross hosting a row piece reports Cross and Cross_Line. With a butterfly, which has no
    // family, it reports Cross alone.
    if (partner != kNoFamily && partner <= own) ReportMission(MissionType::OrderS, kGoals[own].with[partner]);
}

// Lines.

void LineItem::SetColor(ColorType color) {
    Item::SetColor(color);
    if (Light && color != ColorType::None) {
        // The sheet position is a fraction: were `MaxColor` 6, index 3 would give 0.5. Without the
        // cast, whole-number division would give 0 for each index below `MaxColor`.
        Light->settings.frame = static_cast<float>(ColorIndex(color)) / MatchDefine::MaxColor;
    }
    Glow(Light, color);
}

void LineXItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_LineX(m_Board, m_Color);
    // Called as soon as the ability has been started, unlike in the bomb's burst, which hands
    // `Complete` to the ability.
    Complete();
}

void LineXItem::Combine(ItemType partner, Action Complete) {
    if (partner == ItemType::Butterfly) return m_AbilityMgr->Ability_LineXButterfly(Complete);
    // `CheckCombine` lets only lines and butterflies through, so the partner here is a row or a
    // column piece.
    m_AbilityMgr->Ability_LineLine(m_Color, Complete);
}

void LineYItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_LineY(m_Board, m_Color);
    Complete();
}

void LineYItem::Combine(ItemType partner, Action Complete) {
    if (partner == ItemType::Butterfly) return m_AbilityMgr->Ability_LineYButterfly(Complete);
    m_AbilityMgr->Ability_LineLine(m_Color, Complete);
}

void LineCItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_Cross(m_Board, m_Color);
    Complete();
}

void LineCItem::Combine(ItemType partner, Action Complete) {
    if (partner == ItemType::Butterfly) return m_AbilityMgr->Ability_CrossButterfly(Complete);
    // Serves row and column pieces and also a second cross, which `CheckCombine` accepts as an
    // equal.
    m_AbilityMgr->Ability_CrossLine(m_Color, Complete);
}

// The bomb.

void BombItem::SetColor(ColorType color) {
    Item::SetColor(color);
    if (Light) Light->Tint(ItemManager::Instance->GetColor(color));
}

void BombItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_Bomb(m_Board, this, /*range=*/1, /*effect=*/true, std::move(Complete));
}

void BombItem::Combine(ItemType partner, Action Complete) {
    switch (partner) {
        case ItemType::Butterfly: return m_AbilityMgr->Ability_BombButterfly(Complete);
        case ItemType::Line_C: return m_AbilityMgr->Ability_BombCross(m_Color, Complete);
        case ItemType::Bomb: return m_AbilityMgr->Ability_BombBomb(m_Board, /*range=*/3, Complete);
        // Only row and column pieces are left here, as a rainbow hosts its own pair with a bomb.
        default: return m_AbilityMgr->Ability_BombLine(m_Color, Complete);
    }
}

// The rainbow.

void RainbowItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    // A reused object may still have the striking speed from its last life.
    StopEffect();
}

void RainbowItem::PlayEffect() {
    m_AuraEffectSpeed = kStrikingAuraSpeed;
}

void RainbowItem::StopEffect() {
    m_AuraEffectSpeed = kRestingAuraSpeed;
}

void RainbowItem::Update() {
    if (!m_AuraEffect) return;
    // In a step of 0.02 s the aura would turn 2 degrees at rest and 36 while striking. The
    // remainder keeps the angle between -360 and 360, so it does not grow without end.
    m_AuraEffect->SetLocalAngle(std::fmod(m_AuraEffect->LocalAngle() - m_AuraEffectSpeed * Time::kStep, 360.f));
}

void RainbowItem::Brust(Action Complete) {
    // The callback holds the cell and not the piece, which may have left play by the time the
    // ability ends.
    Board* cell = m_Board;
    cell->IsDropAnim = true;
    m_AbilityMgr->Ability_Rainbow(cell, [cell, Complete] {
        // `Complete` runs while `IsDropAnim` is still set; the flag is cleared only after it
        // returns.
        Complete();
        cell->IsDropAnim = false;
    });
}

bool RainbowItem::CheckCombine(ItemType combinetype) const {
    switch (combinetype) {
        case ItemType::Normal:
        case ItemType::JellyBear:
        case ItemType::TimeBomb:
        case ItemType::Mystery:
        case ItemType::Chameleon:
        case ItemType::JellyMon:
        // These kinds have no family, so the base check would refuse them. `Combine` sends them
        // all to its default branch.
        case ItemType::Key: return true;
        default: return BlastItem::CheckCombine(combinetype);
    }
}

void RainbowItem::Combine(ItemType partner, Action Complete) {
    switch (partner) {
        case ItemType::Butterfly: return m_AbilityMgr->Ability_RainbowButterfly(m_Board, Complete);
        case ItemType::Line_X:
        case ItemType::Line_Y: return m_AbilityMgr->Ability_RainbowLine(m_Board, Complete);
        case ItemType::Line_C: return m_AbilityMgr->Ability_RainbowCross(m_Board, Complete);
        case ItemType::Bomb: return m_AbilityMgr->Ability_RainbowBomb(m_Board, Complete);
        case ItemType::Rainbow: return m_AbilityMgr->Ability_RainbowRainbow(m_Board, Complete);
        default: return m_AbilityMgr->Ability_RainbowNormal(m_Board, Complete);
    }
}

// Bonus pieces.

int BonusItem::GetDestoryScore(bool /*combo*/) {
    // Each call also raises the count, so ask once for each piece: with a score of 100 and a count
    // of 1, three pieces give 100, 200 and 300.
    return DestoryScore * m_MatchMgr->BonusComboCnt++;
}

void BonusItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    if (!m_SpriteRotate) return;
    // A full turn either way ends at the angle it began from, so nothing has to be set back.
    const float turn = Random::Looks.Range(0, 2) == 0 ? 360 : -360;
    Tweens::Spin(Picture(), {0, 0, turn}, kBonusSpinSeconds).SetEase(Ease::OutCubic);
}

// The burst counts as finished when the ability calls `Complete`, not when this returns.
void BonusCrossItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_BonusCross(m_Board, std::move(Complete));
}

void BonusBombItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_BonusBomb(m_Board, /*range=*/1, std::move(Complete));
}

}  // namespace marzipan
