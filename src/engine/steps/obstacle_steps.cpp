/*
 * Runs the obstacles that act once after a move: time bombs, ice cream, conveyer belts, chameleons
 * and magic colour cells. The time bomb step comes first and decides for all of them whether the
 * pass skips them. Time bombs and ice cream finish within their entry and go on at once. The
 * others are animated: they count running animations through BeginAnimation, and Step_Process goes
 * on when the count is back at zero. Cells whose piece was recoloured ask for a matching check, so
 * the mission step sends the board through another pass.
 */
#include "engine/steps/obstacle_steps.h"

#include "board/items/collectable_items.h"
#include "board/items/time_bomb_item.h"
#include "board/panels/conveyer_belt_panel.h"
#include "board/panels/defence_panels.h"
#include "board/panels/inert_panels.h"
#include "core/object_pool.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kIceCreamStartScale = 0.25f;
constexpr float kIceCreamGrowSeconds = 0.5f;

constexpr float kRecolorSeconds = 0.6f;
constexpr float kHalfRecolor = kRecolorSeconds / 2;
constexpr float kChameleonSwell = 1.3f;
constexpr Vector3 kFullTurn{0, 0, 360};

// A chameleon's pictures are its six usual looks, followed by the six that it has while it changes.
int ChangingLook(const Item& chameleon) {
    // With six usual looks, a chameleon of colour index 2 shows picture 2 + 6 = 8 while it
    // changes.
    return ColorIndex(chameleon.m_Color) + MatchDefine::MaxColor;
}

}  // namespace

void TimeBombStep::Step_Play() {
    // On a later pass the call has already moved the turn on, so nothing may follow it here.
    if (SpecialItmeStep_Before()) return;
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (!cell->Holds(ItemType::TimeBomb) || static_cast<TimeBombItem*>(cell->m_item)->m_TimeBombCnt() > 0) continue;
        // One expired bomb is enough, so the search stops at the first. The step only records it;
        // the other obstacles still run before the mission step settles how the turn ends.
        MissionMgr->IsTimeBombOver = true;
        MissionMgr->TimeBombOver = cell->m_item;
        break;
    }
    MatchMgr->SetStep(NextStep(kType));
}

void IceCreamStep::Step_Init() {
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
    if (IceCreamPanel::m_Count > 0 || IceCreamCreatorPanel::m_Count > 0) {
        // Tested before counting: if the flag was set since the last reset, both counts start over
        // and nothing grows this time.
        if (IceCreamPanel::m_IceCreamBrust) {
            Step_Init();
        } else if (CountMove()) {
            // Clears both counts, whichever of them came due, and does so even if Grow then finds
            // no place.
            Step_Init();
            Grow();
        }
    }
    MatchMgr->SetStep(NextStep(kType));
}

// True when it is time to grow.
bool IceCreamStep::CountMove() {
    // Each count advances only while its own kind is on the board. With both present and intervals
    // of 3 and 5, the third counted move makes 3 >= 3 true and resets both, so the creators' count
    // does not get to 5.
    if (IceCreamPanel::m_Count > 0) ++IceCream_Interval;
    if (IceCreamCreatorPanel::m_Count > 0) ++IceCreamCreator_Interval;
    const Stage& stage = *MatchMgr->m_CSD;
    return IceCream_Interval >= stage.IceCream_Interval || IceCreamCreator_Interval >= stage.IceCreamCreator_Interval;
}

void IceCreamStep::Grow() {
    // A cell is listed once for each of its ice-cream neighbours, which makes it that much likelier.
    struct Growth {
        Board* target;
        // A block passes on its own remaining layers, a creator always 1. A cell between a block
        // of 2 and a creator is listed with 2 and with 1, and the entry drawn decides.
        int strength;
    };
    std::vector<Growth> candidates;
    for (const Board* cell : MatchMgr->m_ListBoard) {
        for (const Panel* layer : cell->m_listPanel) {
            const bool isBlock = layer->m_PanelType == PanelType::IceCream_Block;
            if (!isBlock && layer->m_PanelType != PanelType::IceCream_Creator) continue;
            if (cell->IsPanelCage() || !IsCopyPossibleNeighbor(*cell)) continue;
            for (Board* target : GetCopyPossibleNeighbor(*cell)) {
                candidates.push_back({target, isBlock ? layer->Defence : 1});
            }
        }
    }
    if (candidates.empty()) return;

    const auto [target, strength] = Random::Pick(candidates);
    // The old piece goes before the block takes the cell; CopyPossible has made sure that it is a
    // plain one that can burst.
    target->ItemDestroy();
    SceneObject& block = target->GenPanel(PanelType::IceCream_Block, strength)->Object();
    block.SetLocalScale(kIceCreamStartScale);
    Tweens::Scale(block, 1, kIceCreamGrowSeconds).SetEase(Ease::OutBack);
    MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, strength);
    SoundManager::Instance->PlayEffect("icecream_grows");
}

bool IceCreamStep::CopyPossible(const Board* cell) {
    // The null test must come first, because a neighbour may be missing at the edge of the board.
    return cell && cell->IsNowItemBrust() && cell->Holds(ItemType::Normal) && cell->IsPanelDestory() &&
           !cell->IsConveyerBeltBoard;
}

std::vector<Board*> IceCreamStep::GetCopyPossibleNeighbor(const Board& cell) {
    std::vector<Board*> neighbors{cell.Top(), cell.Bottom(), cell.Left(), cell.Right()};
    std::erase_if(neighbors, std::not_fn(CopyPossible));
    return neighbors;
}

// The returned action must be called exactly once: a forgotten call would keep the step current
// for good, and a second one could end it while another animation still runs. It holds this step,
// which must outlive the animation.
Action AnimatedStep::BeginAnimation() {
    ++m_running;
    return [this] { --m_running; };
}

void AnimatedStep::Step_Process() {
    // A step that began no animation ends here on its first frame.
    if (m_running <= 0) MoveOn();
}

void AnimatedStep::MoveOn() {
    MatchMgr->SetStep(m_next);
}

void ConveyerBeltStep::Step_Play() {
    if (Board::ListConveyerBeltPanel.empty()) return MoveOn();
    // All belts are set up before the first one moves, so no setup sees a board that another belt
    // has already changed.
    for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) belt->ConveyerBeltInItSetting();
    for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) belt->ConveyerBeltMove(BeginAnimation());
}

void ConveyerBeltStep::MoveOn() {
    // The arrows go off before the base call, because that runs the next step's entry at once.
    for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) belt->SetArrow(false);
    AnimatedStep::MoveOn();
}

void ChameleonStep::Step_Play() {
    if (ChameleonItem::m_Count <= 0) return MoveOn();
    SoundManager::Instance->PlayEffect("chameleon_changed");
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (cell->Holds(ItemType::Chameleon)) ChameleonAbility(*cell, BeginAnimation());
    }
}

// A copy in the old colour swells and fades while the chameleon fades in with the new one.
void ChameleonStep::ChameleonAbility(Board& cell, Action done) {
    Item& chameleon = *cell.m_item;
    // Made before the recolouring below, so that it still gets the old colour.
    Item& copy = *cell.CreateItem(chameleon.m_ItemType, chameleon.m_Color);
    copy.Object().SetPosition(chameleon.Object().Position());
    copy.Object().SetLocalEuler(chameleon.Object().LocalEuler());
    copy.SetSprite(ChangingLook(copy));

    chameleon.SetColorRandomOther();
    chameleon.SetSprite(ChangingLook(chameleon));
    SpriteRenderer& oldLook = *copy.m_SpriteRender;
    SpriteRenderer& newLook = *chameleon.m_SpriteRender;
    newLook.color = kWhite.WithAlpha(0);

    Sequence(*MatchManager::Instance->m_gameField)
        .Insert(0, Tweens::Fade(oldLook, 0, kRecolorSeconds))
        .Insert(0, Tweens::Fade(newLook, 1, kRecolorSeconds))
        .Insert(0, Tweens::Scale(oldLook.Object(), kChameleonSwell, kHalfRecolor))
        .Insert(kHalfRecolor, Tweens::Scale(oldLook.Object(), 1, kHalfRecolor))
        .OnComplete([&cell, &copy, chameleon = PieceRef(&chameleon), done = std::move(done)] {
            // The fade left the copy transparent, and the pool may hand it out again, so its
            // colour is restored first. Its scale is already back at 1.
            copy.m_SpriteRender->color = kWhite;
            ObjectPool::Instance->Restore(copy.Object());
            // The chameleon may be gone by now, so the reference is tested; the cell is checked
            // and the animation ended either way.
            if (chameleon) chameleon->SetSprite(ColorIndex(chameleon->m_Color));
            cell.IsMatchingCheck = true;
            done();
        });
}

void MagicColorStep::Step_Play() {
    if (Board::ListMagicColorBoard.empty()) return MoveOn();
    for (Board* cell : Board::ListMagicColorBoard) {
        // Empty cells and pieces without a colour are passed over. If that leaves none, no
        // animation begins and the next Step_Process goes on.
        if (cell->m_item && cell->m_item->m_Color != ColorType::None) MagicColorAbility(*cell, BeginAnimation());
    }
}

// The piece whirls away into the cell, and whirls back out in another colour.
void MagicColorStep::MagicColorAbility(Board& cell, Action done) {
    Panel& layer = *cell.GetPanel(PanelType::MagicColor);
    layer.PlayEffect();
    SceneObject& whirl = layer.m_SpriteRender->Object();
    SceneObject& body = cell.m_item->Object();
    const PieceRef piece = cell.m_item;

    Sequence sequence(*MatchManager::Instance->m_gameField);
    sequence.Insert(0, Tweens::Scale(body, 0, kHalfRecolor).SetEase(Ease::Linear))
        .Insert(kHalfRecolor, Tweens::Scale(body, 1, kHalfRecolor).SetEase(Ease::Linear));
    for (SceneObject* turning : {&body, &whirl}) {
        sequence.Insert(0, Tweens::Spin(*turning, -kFullTurn, kHalfRecolor).SetEase(Ease::OutCirc))
            .Insert(kHalfRecolor, Tweens::Spin(*turning, kFullTurn, kHalfRecolor).SetEase(Ease::InCirc));
    }
    // At 0.3 of the 0.6 seconds the piece has shrunk to nothing, so the change of colour is not
    // seen.
    sequence.InsertCallback(kHalfRecolor, [piece] {
        SoundManager::Instance->PlayEffect("mcolor");
        if (piece) piece->SetColorRandomOther();
    });
    sequence.OnComplete([&cell, &whirl, piece, done = std::move(done)] {
        // The piece is tested again, as it may have gone since the midpoint. The layer's picture
        // is turned upright in any case, ready for its next use.
        if (piece) {
            piece->ResetSprite();
            piece->ResetTransform();
        }
        whirl.SetLocalAngle(0);
        cell.IsMatchingCheck = true;
        done();
    });
}

}  // namespace marzipan
