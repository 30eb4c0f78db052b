/*
 * Plays a hit on the tree as a timed routine: a jewel flies in, and the fourth one sets off a
 * harvest that turns the jewels into pieces and lobs them onto cells of the field. Brust starts
 * Co_Process, which awaits Harvest, which in turn awaits Throw, so the hit is answered after the
 * whole show. IsProcess guards that stretch, and ResetJewels starts the next round.
 */
#include "board/panels/jewel_tree_panel.h"

#include <algorithm>

#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "board/items/item.h"
#include "board/thrown_piece.h"
#include "core/data/kinds.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/random.h"

namespace marzipan {
namespace {

constexpr int kJewelsPerThrow = 4;

constexpr Vector3 kTreeMiddle{kHalfCell, -kHalfCell, -0.5f};
/// Jewels fly in from one cell beyond their corner of the tree.
constexpr Vector2 kJewelStarts[] = {{-1, 1}, {2, 1}, {-1, -2}, {2, -2}};
constexpr float kJewelFadeSeconds = 0.4f;
constexpr float kJewelFlightSeconds = 0.5f;
constexpr float kJewelShrinkSeconds = 0.2f;
constexpr float kRevealShake = 0.03f;
/// The pause between the stages of the show.
constexpr float kBeatSeconds = 0.3f;

}  // namespace

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    // Its defence never changes, but the cell hits only a layer that has some.
    Panel::Init(board, type, LayerHits(def), val, addInfo);
    SetSprite(Defence);
    // The object is pooled, so a flag left over from an earlier use would make Brust refuse the
    // hits of the new tree.
    IsProcess = false;
    ResetJewels();
}

void JewelTreePanel::ResetJewels() {
    JewelCnt = 0;
    for (SpriteRenderer* jewel : m_ListJewel) {
        jewel->color = kWhite;
        jewel->Object().SetActive(false);
    }
}

void JewelTreePanel::Brust(Board*, HitComplete complete) {
    // A hit during the show, or once the goals are met, is answered at once and adds no jewel. It
    // still has to be answered, because the turn waits for it.
    if (IsProcess || MissionManager::Instance->CheckMissionClear()) return complete(false, this);
    StartRoutine(Co_Process(std::move(complete)));

    // A booster can hit nothing but the tree, and the player must not move while it throws.
    MatchManager& match = *MatchManager::Instance;
    if (match.m_StepType == StepType::Wait) match.SetStep(StepType::Matching);
}

Routine JewelTreePanel::Co_Process(HitComplete complete) {
    IsProcess = true;
    if (m_Delay > 0) co_await Seconds(m_Delay);

    RevealJewel();
    ++JewelCnt;
    SoundManager::Instance->PlayEffect("cre_candy2");
    co_await Seconds(kBeatSeconds);
    if (JewelCnt == kJewelsPerThrow) co_await Harvest();

    // Cleared before the answer, so that whatever the answer sets going finds the tree ready for
    // another hit.
    IsProcess = false;
    complete(false, this);
}

// Starts at a random jewel and walks on, wrapping round, to the first hidden one. With four
// jewels, first = 2 and jewels 2 and 3 showing, it tries 2, 3 and 0, and reveals 0. If none is
// hidden, nothing happens.
void JewelTreePanel::RevealJewel() {
    const int count = static_cast<int>(m_ListJewel.size());
    const int first = Random::Looks.Range(0, count);
    for (int tried = 0; tried < count; ++tried) {
        const int index = (first + tried) % count;
        SpriteRenderer& jewel = *m_ListJewel[index];
        SceneObject& object = jewel.Object();
        if (object.ActiveSelf()) continue;

        object.SetActive(true);
        // Harvest has shrunk the jewel to nothing, and ResetJewels does not undo that.
        object.SetLocalScale(1);
        // The start table has four entries, so a jewel further down the list starts from where it
        // stands.
        if (index < kJewelsPerThrow) object.SetLocalPosition(Vector3(kJewelStarts[index] * kCellPitch, kTreeMiddle.z));
        jewel.color.a = 0;
        Tweens::Fade(jewel, 1, kJewelFadeSeconds);
        Tweens::LocalMove(object, kTreeMiddle, kJewelFlightSeconds);
        EffectManager::Instance->JewelTreeEffect(object.Position());
        Shake(kRevealShake);
        return;
    }
}

// The jewels turn into the stage's pieces.
Routine JewelTreePanel::Harvest() {
    // Together with the beat in Co_Process this makes 0.6 seconds since the reveal, so the last
    // jewel's flight of 0.5 seconds is over before it shrinks.
    co_await Seconds(kBeatSeconds);
    for (SpriteRenderer* jewel : m_ListJewel) {
        Tweens::Scale(jewel->Object(), 0, kJewelShrinkSeconds).SetEase(Ease::OutBounce);
    }
    co_await Seconds(kJewelShrinkSeconds);

    const Stage& stage = *m_Board->m_stage;
    std::vector<Item*> pieces;
    // Needs at least four entries in m_ListJewel, and takes the positions before ResetJewels hides
    // the jewels.
    for (int i = 0; i < kJewelsPerThrow; ++i) {
        Item* piece = pieces.emplace_back(m_Board->CreateItem(stage.JewelTreeItem[i], stage.JewelTreeItemColor[i]));
        piece->Object().SetPosition(m_ListJewel[i]->Object().Position() + kAboveTheField);
        EffectManager::Instance->ItemChangeEffect(piece->Object().Position());
    }
    SoundManager::Instance->PlayEffect("tm");
    ResetJewels();
    co_await Seconds(kBeatSeconds);
    co_await Throw(std::move(pieces));
}

// Takes the vector by value, so that the routine itself keeps the list of pieces across its waits.
// The loops run over the targets: if three cells are found, three pieces fly and the fourth is
// merely destroyed at the end. There must not be more targets than pieces.
Routine JewelTreePanel::Throw(std::vector<Item*> pieces) {
    const std::vector<Board*> targets = MatchManager::Instance->GetNormalItemBoards(kJewelsPerThrow);
    SoundManager::Instance->PlayEffect("blockchange");
    std::vector<Tween> flights;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Marked as busy, the target's piece neither bursts nor falls away.
        targets[i]->IsItemBrusting = targets[i]->IsDropAnim = true;
        SceneObject& piece = pieces[i]->Object();
        flights.push_back(ThrowPiece(piece, piece, targets[i]->GetBoardPos(), {}));
    }
    while (std::ranges::any_of(flights, &Tween::IsActive)) co_await NextFrame();

    for (std::size_t i = 0; i < targets.size(); ++i) {
        Board& cell = *targets[i];
        // The flown piece is just for show; the cell makes its own piece of the same kind and
        // colour. The busy marks come off after that, and the cell is then put up for a match
        // check.
        cell.GenItem(pieces[i]->m_ItemType, pieces[i]->m_Color);
        EffectManager::Instance->ItemChangeEffect(cell.GetBoardPos());
        cell.IsItemBrusting = cell.IsDropAnim = false;
        cell.IsMatchingCheck = true;
    }
    SoundManager::Instance->PlayEffect("tm");
    for (Item* piece : pieces) piece->Destroy();
}

}  // namespace marzipan
