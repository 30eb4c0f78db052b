#include "board/panels/stele_panel.h"

#include <algorithm>

#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/render/sprite_renderer.h"

namespace marzipan {
namespace {

constexpr std::string_view kCoverSound = "w_crush";

/// Columns and rows.
Point SizeOf(SteleType type) {
    constexpr Point kSizes[] = {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};
    return kSizes[static_cast<int>(type) - static_cast<int>(SteleType::Stele_2X1)];
}

bool IsCovered(const Board* cell) {
    const Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
    return cover && cover->Defence > 0;
}

void ClearAllCovers() {
    for (Board* cell : MatchManager::Instance->m_ListBoard) {
        Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
        if (!cover) continue;
        EffectManager::Instance->SteleHideEffect(cell->GetBoardPos(), cover->Defence);
        SoundManager::Instance->PlayEffect(kCoverSound);
        cell->PanelDestroy(cover);
        cell->IsSteleHide = false;
    }
}

}  // namespace

void StelePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    const Point size = SizeOf(static_cast<SteleType>(Defence));
    PlaceSprite(Vector3(size.x - 1, 1 - size.y, 0) * kHalfCell);
}

void StelePanel::SetSteleBoards(SteleType type) {
    const Point size = SizeOf(type);
    m_ListSteleBoard.clear();
    const bool upright = size.y > size.x;
    const SQR_DIR along = upright ? SQR_DIR::BOTTOM : SQR_DIR::RIGHT,
                  across = upright ? SQR_DIR::RIGHT : SQR_DIR::BOTTOM;
    for (Board* first : m_Board->GetBoardDir(across, std::min(size.x, size.y))) {
        for (Board* cell : first->GetBoardDir(along, std::max(size.x, size.y))) m_ListSteleBoard.push_back(cell);
    }
}

void StelePanel::Brust(Board*, HitComplete) {
    if (std::ranges::any_of(m_ListSteleBoard, IsCovered)) return;
    for (Board* cell : m_ListSteleBoard) cell->PanelDestroy(this);
    MissionApply();
    MatchManager::Instance->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
}

void StelePanel::MissionApply() {
    MissionManager& missions = *MissionManager::Instance;
    missions.MissionApply_Stele(m_SpriteRender->Object(), MissionType::Stele, MissionKind::Stele, Defence);
    if (missions.GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele) <= 0) ClearAllCovers();
}

SteleHidePanel::SteleHidePanel() : DefencePanel({.effect = &EffectManager::SteleHideEffect, .sound = kCoverSound}) {}

void SteleHidePanel::OnHit() {
    if (Defence > 0) return;
    m_Board->IsSteleHide = false;
    if (Panel* stele = m_Board->GetPanel(PanelType::Stele)) stele->Brust(nullptr, {});
}

}  // namespace marzipan
