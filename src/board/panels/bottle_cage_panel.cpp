#include "board/panels/bottle_cage_panel.h"

#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "board/items/item.h"
#include "board/thrown_piece.h"
#include "core/data/kinds.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/system/random.h"

namespace marzipan {
namespace {

constexpr float kLowestThrow = 2, kHighestThrow = 3;
constexpr float kKeyLandingScale = 0.5f;

// A key that is bursting is as good as gone, and must not come back as a plain piece.
void TurnKeysIntoPlainPieces() {
    for (Board* cell : MatchManager::Instance->m_ListBoard) {
        if (!cell->Holds(ItemType::Key) || cell->IsItemBrusting) continue;
        cell->IsMatchingCheck |= cell->IsDropAnim;  // Its fall would have asked for one.
        cell->GenItem(ItemType::Normal, cell->m_item->m_Color);
        EffectManager::Instance->ItemChangeEffect(cell->GetBoardPos());
    }
}

}  // namespace

void BottleCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, LayerHits(def), val, addInfo);
    SetSprite(Defence);
}

void BottleCagePanel::BottleBrust(const Item* key) {
    StartRoutine(Co_BottleBrust(key->m_Color, key->m_Board));
}

Routine BottleCagePanel::Co_BottleBrust(ColorType color, Board* from) {
    Item* key = m_flyingKeys.emplace_back(from->CreateItem(ItemType::Key, color));
    ++m_Board->PanelBrustingCount;
    key->Object().SetPosition(from->GetBoardPos() + kAboveTheField);
    const float height = Random::Looks.Range(kLowestThrow, kHighestThrow);
    const Tween flight = ThrowPiece(key->Object(), key->Object(), m_Board->GetBoardPos(),
                                    {.height = height, .landingScale = kKeyLandingScale});
    while (flight.IsActive()) co_await NextFrame();
    EndFlight(key);

    LoseDefence();
    EffectManager::Instance->BottleEffect(m_Board->GetBoardPos());
    SoundManager::Instance->PlayEffect("bottle_destroy");
    MatchManager::Instance->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
    MissionApply();
    if (Defence <= 0) Open();
}

// Deactivating is all that the pool needs, and is safe while the scene is being taken down.
void BottleCagePanel::EndFlight(Item* key) {
    std::erase(m_flyingKeys, key);
    key->Object().SetActive(false);
    --m_Board->PanelBrustingCount;
}

void BottleCagePanel::Open() {
    m_Board->IsMatchingCheck = true;
    std::erase(Board::ListBottlePanel, this);
    if (Board::ListBottlePanel.empty()) TurnKeysIntoPlainPieces();
    m_Board->PanelDestroy(this);
}

// Keys that are still on their way have nothing left to open.
void BottleCagePanel::OnDisable() {
    while (!m_flyingKeys.empty()) EndFlight(m_flyingKeys.back());
}

void BottleCagePanel::MissionApply() {
    MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::Bottle);
}

}  // namespace marzipan
