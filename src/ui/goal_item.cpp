/*
 * Fills one goal's slot: SetInfo picks the sprite, sets the count and lays the parts out by the
 * number of goals. SetLabel also works alone, to change the count or swap it for the tick. A
 * display of three goals borrows the places of other slots through UI_ThreeMatch, so its instance
 * and four entries in its list must exist before SetInfo runs.
 */
#include "ui/goal_item.h"

#include <array>

#include <fmt/core.h>

#include "platform/render/particle_system.h"
#include "platform/widgets/widgets.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

constexpr float kSingleRowY = 4;

// clang-format off
/// By `MissionKind`.
constexpr std::array<std::string_view, static_cast<std::size_t>(MissionKind::Stele) + 1> kGoalSprites = {
    "", "item_01", "item_02", "item_03", "item_04", "item_05", "item_06",
    "item_donut", "item_spiral", "panel_bread_01", "panel_lolly_cage_01", "panel_ice_cage_01", "panel_cracker_rnd",
    "panel_bottle_01", "panel_s_tree_01",
    "Mission_L", "Mission_LL",
    "Mission_C", "Mission_LC", "Mission_CC",
    "Mission_B", "Mission_BL", "Mission_BC", "Mission_BB",
    "Mission_R", "Mission_LR", "Mission_CR", "Mission_BR", "Mission_RR",
    "Mission_TimeBomb", "panel_wafer_01",
    "Food_01", "Food_02", "Food_03", "Food_04", "Food_05", "Food_06",
    "Mission_Bear", "panel_icecream_01", "panel_jam", "panel_Stele"};
// clang-format on

}  // namespace

std::string_view GoalItem::GetMissionSpriteName(MissionKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A kind outside the table, a negative one included, becomes an index past its end and yields
    // an empty name.
    return index < kGoalSprites.size() ? kGoalSprites[index] : "";
}

void GoalItem::SetInfo(const MissionInfo& info, int index, int totalcnt) {
    m_Info = info;
    SetSprite(info.kind);
    SetLabel(info.count, false, false);
    Object().SetLocalPosition(Place(index, totalcnt));
    Object().SetLocalScale(1);

    const Arrangement& parts = totalcnt <= 2 ? m_oneRow : m_twoRows;
    const auto arrange = [&parts](const Component& part, Vector2 position) {
        part.Object().SetLocalPosition(position);
        part.Object().SetLocalScale(parts.scale);
    };
    arrange(*m_Sprite, parts.icon);
    arrange(*m_Label, parts.count);
    // The tick can share the count's place because SetLabel shows one or the other.
    arrange(*m_Check, parts.count);
    m_Label->Style().align = parts.align;
}

Vector3 GoalItem::Place(int index, int totalcnt) const {
    switch (totalcnt) {
        case 1: return {0, kSingleRowY, 0};
        case 2: return {m_LocalPos.x, kSingleRowY, 0};
        case 3:  // one above two
            // Goal 0 is centred at its own slot's height; goals 1 and 2 take the places of slots 2
            // and 3.
            return index == 0 ? Vector3(0, m_LocalPos.y, 0)
                              : UI_ThreeMatch::Instance->m_listGoalItem[index + 1]->m_LocalPos;
        default: return m_LocalPos;
    }
}

void GoalItem::SetSprite(MissionKind kind) {
    m_Sprite->SetSpriteName(GetMissionSpriteName(kind));
}

void GoalItem::SetLabel(int num, bool per, bool eff) {
    // A plain count of 0 turns into the tick, but a percentage stays a number, as in "0%".
    const bool open = num > 0 || per;
    m_Label->Object().SetActive(open);
    m_Check->Object().SetActive(!open);
    if (open) m_Label->SetText(fmt::format("{}{}", num, per ? "%" : ""));

    if (!m_HitEffect) return;
    if (eff) {
        m_HitEffect->Play();
    } else {
        m_HitEffect->Stop();
    }
}

}  // namespace marzipan
