/*
 * Lays a stele across several cells and frees it once no cover is left on them. A breaking cover
 * calls the stele's Brust from OnHit; the stele then leaves its cells, reports to the goals and
 * scores. When no stele is left to find, the remaining covers go too.
 */
#include "board/panels/stele_panel.h"

#include <algorithm>

#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "core/data/kinds.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/render/sprite_renderer.h"

namespace marzipan {
namespace {

constexpr std::string_view kCoverSound = "w_crush";

bool IsCovered(const Board* cell) {
    const Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
    // Presence alone would not do: a cover that has just broken can still be in the stack while
    // its OnHit asks the stele.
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
    const SteleSize size = SizeOfStele(Defence).value();
    // Moves the picture from the anchor cell to the middle of the shape. For three columns and two
    // rows that is (2, -1) half cells: one cell right and half a cell down.
    PlaceSprite(Vector3(size.columns - 1, 1 - size.rows, 0) * kHalfCell);
}

// Needs the cell that Init binds. It steps along the short side and from there runs down the long
// one: three columns by two rows give two rows of three cells, six in all.
void StelePanel::SetSteleBoards(SteleType type) {
    const SteleSize size = SizeOfStele(static_cast<int>(type)).value();
    m_ListSteleBoard.clear();
    const bool upright = size.rows > size.columns;
    const SQR_DIR along = upright ? SQR_DIR::BOTTOM : SQR_DIR::RIGHT,
                  across = upright ? SQR_DIR::RIGHT : SQR_DIR::BOTTOM;
    for (Board* first : m_Board->GetBoardDir(across, std::min(size.columns, size.rows))) {
        for (Board* cell : first->GetBoardDir(along, std::max(size.columns, size.rows)))
            m_ListSteleBoard.push_back(cell);
    }
}

void StelePanel::Brust(Board*, HitComplete) {
    // Each breaking cover asks, and the request has no effect until the last one over the shape is
    // gone.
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
    // The completion is empty, which works because the stele does not call it. A cover with no
    // stele below simply ends here.
    if (Panel* stele = m_Board->GetPanel(PanelType::Stele)) stele->Brust(nullptr, {});
}

}  // namespace marzipan
