/*
 * Handles layers that wear down hit by hit, and the cracker, which breaks in one.
 * DefencePanel::Brust runs the same steps for its kinds, and the Traits given by each constructor
 * supply the effect, sound, goal and exceptions. Kinds that need more override OnHit: ice cream
 * raises a shared flag, and the tree leaves a piece. The cracker has its own Brust because the
 * colour of the neighbour matters to it.
 */
#include "board/panels/defence_panels.h"

#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "board/items/item.h"
#include "board/items/item_manager.h"
#include "board/piece_draws.h"
#include "core/data/kinds.h"
#include "core/data/piece_tables.h"
#include "core/sound_manager.h"
#include "engine/mission_manager.h"

namespace marzipan {
namespace {

constexpr float kHitShake = 0.05f;

using enum ItemType;

/// By `S_TreeItemType`.
constexpr ItemType kTreePieces[] = {Normal,    Line_X,   Line_Y,  Line_C,    Bomb,     Rainbow, Donut, Spiral,
                                    JellyBear, TimeBomb, Mystery, Chameleon, JellyMon, Ghost,   Key};
// The drawn column is used as an index into this list, so the two must have the same length.
static_assert(std::size(kTreePieces) == S_TreeData::kColumns);

}  // namespace

void DefencePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, LayerHits(def), val, addInfo);
    SetSprite(Defence);
}

// The root is ignored: a hit from the side counts as much as a direct one.
void DefencePanel::Brust(Board*, HitComplete complete) {
    if (m_traits.safeInBottle && IsInBottle()) return complete(false, this);

    LoseDefence();
    // Only a layer that survives shakes. With defence 2, the first hit leaves 1 and shakes it, and
    // the second leaves 0 and does not.
    if (m_traits.shakes && Defence > 0) Shake(kHitShake);
    (EffectManager::Instance->*m_traits.effect)(m_Board->GetBoardPos(), Defence);
    SoundManager::Instance->PlayEffect(m_traits.sound);
    // Runs before the cell is told, so a felled tree's piece is already made when complete is
    // called.
    OnHit();
    complete(true, this);
}

void DefencePanel::MissionApply() {
    // Leaving goalKind out of the traits is enough to keep a kind out of the missions.
    if (m_traits.goalKind == MissionKind::None) return;
    MissionManager::Instance->MissionApply(Object(), m_traits.goalType, m_traits.goalKind);
}

BreadPanel::BreadPanel()
    : DefencePanel({.effect = &EffectManager::BreadEffect,
                    .sound = "bread_destroy",
                    .goalKind = MissionKind::Bread,
                    .safeInBottle = true,
                    .shakes = true}) {}

IceCagePanel::IceCagePanel()
    : DefencePanel({.effect = &EffectManager::IceCageEffect, .sound = "ice_crush", .goalKind = MissionKind::IceCage}) {}

LollyCagePanel::LollyCagePanel()
    : DefencePanel(
          {.effect = &EffectManager::LollyCageEffect, .sound = "cage_destroy", .goalKind = MissionKind::LollyCage}) {}

WaferPanel::WaferPanel()
    : DefencePanel({.effect = &EffectManager::WaferEffect,
                    .sound = "w_crush",
                    .goalType = MissionType::Wafer,
                    .goalKind = MissionKind::Wafer}) {}

IceCreamPanel::IceCreamPanel()
    : DefencePanel({.effect = &EffectManager::IceCreamEffect,
                    .sound = "icecream_removed",
                    .goalType = MissionType::IceCream,
                    .goalKind = MissionKind::IceCream,
                    .safeInBottle = true}) {}

S_TreePanel::S_TreePanel()
    : DefencePanel({.effect = &EffectManager::S_TreeEffect,
                    .sound = "defense_destroy",
                    .goalKind = MissionKind::S_Tree,
                    .shakes = true}) {}

void S_TreePanel::OnHit() {
    // Earlier hits leave nothing; the piece comes with the one that uses up the defence.
    if (Defence > 0) return;
    const S_TreeData& table = *ItemManager::Instance->m_S_TreeData;
    const int row = static_cast<int>(m_Board->m_stage->S_Tree_SettingType);
    // The stage picks the row of weights, and the draw gives the column, which is the place in
    // kTreePieces.
    const ItemType kind = kTreePieces[DrawWeighted(table.List_Prob[row], table.total[row])];
    // These four kinds are made without a colour; the others, such as a bomb, ask for a random
    // one.
    const bool colorless = kind == Rainbow || kind == Donut || kind == Spiral || kind == Ghost;
    m_Board->GenItem(kind, colorless ? ColorType::None : ColorType::Rnd);
}

void CrackerPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_Color = ShowColor();
}

void CrackerPanel::Brust(Board* arroundRoot, HitComplete complete) {
    // No root means a direct hit, which breaks any colour. From the side, a root whose piece is
    // gone does not count.
    const bool breaks = !arroundRoot || (arroundRoot->m_item && arroundRoot->m_item->m_Color == m_Color);
    if (!breaks || IsInBottle()) return complete(false, this);

    // Whatever defence the stage gave, one hit that counts uses it all up.
    Defence = 0;
    EffectManager::Instance->CrackerEffect(m_Board->GetBoardPos(), ColorIndex(m_Color));
    SoundManager::Instance->PlayEffect("cracker_destroy");
    complete(true, this);
}

void CrackerPanel::MissionApply() {
    MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Cracker);
}

}  // namespace marzipan
