// The look of a shape that earns a special piece or feeds a jelly monster: its pieces fly together.

#include <algorithm>

#include "abilities/effects/effect_manager.h"
#include "board/items/creature_items.h"
#include "board/match_define.h"
#include "core/object_pool.h"
#include "engine/match_manager.h"
#include "engine/steps/matching_step.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kFlownDestroySeconds = 0.5f;
constexpr float kSwellScale = 1.5f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kTakeOffTime = 0.15f;
constexpr float kPauseSeconds = 0.1f;
constexpr int kMonstersToRecolor = 3;
constexpr int kSmallestSpecialShape = 4;

struct Flight {
    float seconds;
    float endScale;
    float scaleSeconds;
};
constexpr Flight kIntoSpecial{.seconds = 0.15f, .endScale = 1, .scaleSeconds = 0.05f};
constexpr Flight kIntoMouth{.seconds = 0.22f, .endScale = 0.5f, .scaleSeconds = 0.17f};

bool HoldsMonster(const Board* cell) {
    return cell->Holds(ItemType::JellyMon);
}

bool MergesIntoSpecial(const Board& cell) {
    return cell.Holds(ItemType::Normal) || cell.Holds(ItemType::JellyBear) || cell.Holds(ItemType::Chameleon);
}

// The piece itself bursts unseen where it is. A copy, which is returned, flies in its stead.
SceneObject& Fly(Board& cell, Vector3 target, const Flight& flight, Sequence& sequence) {
    Item& piece = *cell.m_item;
    piece.SetDestroyTime(kFlownDestroySeconds, false);
    SceneObject& copy = cell.CreateItem(piece.m_ItemType, piece.m_Color)->Object();
    copy.SetPosition(piece.Object().Position() + kAboveTheField);
    sequence.Insert(0, Tweens::Scale(copy, kSwellScale, kSwellSeconds).SetEase(Ease::Linear))
        .Insert(kTakeOffTime, Tweens::Move(copy, target, flight.seconds).SetEase(Ease::InQuad))
        .Insert(kTakeOffTime, Tweens::Scale(copy, flight.endScale, flight.scaleSeconds).SetEase(Ease::Linear));
    return copy;
}

}  // namespace

// `anchor` is null for a plain three.
void MatchingStep::SetSpecialEffect(Board* anchor) {
    JellyMon* eater = FindEater();
    if (!eater && !anchor) return;

    if (m_group.size() >= kSmallestSpecialShape) {
        for (Board* cell : m_group) EffectManager::Instance->ItemSpecialEffect(cell->m_item->Object().Position());
    }
    if (eater) {
        eater->Animation_play();
        SetJellyMonCheck();
    }

    const Vector3 target = eater ? eater->Object().Position() : anchor->m_item->Object().Position() + kAboveTheField;
    Sequence sequence(*MatchMgr->m_gameField);
    std::vector<SceneObject*> copies;
    for (Board* cell : m_group) {
        if (!cell->IsNowItemDrop() || (eater ? HoldsMonster(cell) : !MergesIntoSpecial(*cell))) continue;
        if (eater) eater->EatCount();
        SceneObject& copy = Fly(*cell, target, eater ? kIntoMouth : kIntoSpecial, sequence);
        // Going back to the pool ends this life, also when a new stage clears the field before the sequence is over.
        m_flyIns.push_back(copy.CurrentLife());
        copies.push_back(&copy);
    }

    sequence.AppendInterval(kPauseSeconds);
    if (Board* flash = eater && anchor ? Receiver(*anchor) : anchor) {
        sequence.AppendCallback([flash] { EffectManager::Instance->ItemChangeEffect(flash->GetBoardPos()); })
            .AppendInterval(kPauseSeconds);
    }
    sequence.OnComplete([copies = std::move(copies)] {
        for (SceneObject* copy : copies) ObjectPool::Instance->Restore(*copy);
    });
}

// Only the group's first monster eats, and not once it is full.
JellyMon* MatchingStep::FindEater() const {
    const auto cell = std::ranges::find_if(m_group, HoldsMonster);
    if (cell == m_group.end()) return nullptr;
    auto* monster = static_cast<JellyMon*>((*cell)->m_item);
    return monster->m_IsFull() ? nullptr : monster;
}

// Monsters never burst, so three in a line would stay matched.
void MatchingStep::SetJellyMonCheck() {
    if (std::ranges::count_if(m_group, HoldsMonster) < kMonstersToRecolor) return;
    for (Board* cell : m_group) {
        if (HoldsMonster(cell)) cell->m_item->SetColorRandomOther();
    }
}

}  // namespace marzipan
