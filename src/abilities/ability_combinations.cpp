// Two specials swapped together, rainbows apart.

#include "abilities/ability_manager.h"
#include "abilities/ability_support.h"
#include "abilities/effects/effect_manager.h"
#include "abilities/effects/rainbow_convert_effect.h"
#include "abilities/effects/twin_line_effect.h"
#include "abilities/swapped_pair.h"
#include "board/items/item_manager.h"

namespace marzipan {
namespace {

using enum SQR_DIR;

/// Of each move of the pair; and of a move with the pause that follows it.
constexpr float kPairMoveSeconds = 0.3f;
constexpr float kPairPoseSeconds = 0.4f;

// Equal to the pose of 0.4 s plus the move of 0.3 s in Co_Ability_ButterflyPair, so the sparks
// last until the two pieces have met. Change the three together.
constexpr float kSparkSeconds = 0.7f;
constexpr float kSparkBend = 0.1f;
constexpr float kBandEffectSize = 3;
constexpr float kBandFreezeSeconds = 0.5f;

/// One line of a band that is three cells wide.
struct BandLine {
    // `start` leads from the centre to the first cell and `heading` from each cell to the next:
    // {LEFT, TOP} begins left of the centre and runs up that column.
    SQR_DIR start, heading;

    /// The outer lines start beside the centre, a step behind the middle one, and have to catch up.
    bool IsOuter() const { return start != heading; }
};
using Bands = std::array<BandLine, 12>;

// clang-format off
constexpr Bands kStraightBands = {{
    {LEFT, TOP},    {TOP, TOP},       {RIGHT, TOP},
    {LEFT, BOTTOM}, {BOTTOM, BOTTOM}, {RIGHT, BOTTOM},
    {TOP, RIGHT},   {RIGHT, RIGHT},   {BOTTOM, RIGHT},
    {TOP, LEFT},    {LEFT, LEFT},     {BOTTOM, LEFT},
}};
// Each side neighbour starts two lines here and each corner one, 4 * 2 + 4 = 12, so a side cell is
// hit twice. In the straight table each side neighbour starts three, 4 * 3 = 12.
constexpr Bands kDiagonalBands = {{
    {TOP, TOPLEFT},        {LEFT, TOPLEFT},      {TOPLEFT, TOPLEFT},
    {BOTTOM, BOTTOMRIGHT}, {RIGHT, BOTTOMRIGHT}, {BOTTOMRIGHT, BOTTOMRIGHT},
    {TOP, TOPRIGHT},       {RIGHT, TOPRIGHT},    {TOPRIGHT, TOPRIGHT},
    {BOTTOM, BOTTOMLEFT},  {LEFT, BOTTOMLEFT},   {BOTTOMLEFT, BOTTOMLEFT},
}};
// clang-format on

void PopTo(Item* item, float scale) {
    Tweens::Scale(item->Object(), scale, kPairMoveSeconds).SetEase(Ease::OutBack);
}

}  // namespace

// How the pair meets. A piece that has gone meanwhile is null, and the show is left out.

void AbilityManager::CombineEffect(Item* itemA, Item* itemB) {
    if (!itemA || !itemB) return;
    Lift(itemA->Object(), 1);
    PopTo(itemA, 2);
    PopTo(itemB, 0.5f);
}

// Both pieces grow to `size` and draw apart by `dist` each, so 0.8 widens the gap by 1.6 units.
void AbilityManager::StartCombineEffect(Item* itemA, Item* itemB, float size, float dist, int effectCount) {
    if (!itemA || !itemB) return;
    // Taken from the cells rather than from the pieces, which may be in motion. It points from the
    // second to the first, hence the minus for the second.
    const Vector3 apart = Normalized(itemA->m_Board->GetBoardPos() - itemB->m_Board->GetBoardPos()) * dist;
    for (Item* item : {itemA, itemB}) {
        Lift(item->Object(), 1);
        PopTo(item, size);
        Tweens::MoveBy(item->Object(), item == itemA ? apart : -apart, kPairMoveSeconds).SetEase(Ease::OutBack);
    }
    for (int i = 0; i < effectCount; ++i) {
        m_EffectMgr->GetRainbowConvertEffect()->SetInfo(itemA->Object(), itemB->Object(), kSparkSeconds, kSparkBend,
                                                        RainbowConvertEffect::EffectOptions::Follow_Object);
    }
    PlaySound("electricity");
}

void AbilityManager::EndCombineEffect(Item* itemA, Item* itemB) {
    if (!itemA || !itemB) return;
    // Worked out before either piece moves, so that both head for the same point.
    const Vector3 middle = Lerp(itemA->Object().Position(), itemB->Object().Position(), 0.5f);
    for (Item* item : {itemA, itemB}) Tweens::Move(item->Object(), middle, kPairMoveSeconds).SetEase(Ease::InBack);
    PlaySound("swish");
}

// With a butterfly.

void AbilityManager::Ability_ButterflyButterfly(ColorType /*color*/, Action complete) {
    StartRoutine(Co_Ability_ButterflyPair(ItemType::Butterfly, std::move(complete)));
}

void AbilityManager::Ability_LineXButterfly(Action complete) {
    StartRoutine(Co_Ability_ButterflyPair(ItemType::Line_X, std::move(complete)));
}

void AbilityManager::Ability_LineYButterfly(Action complete) {
    StartRoutine(Co_Ability_ButterflyPair(ItemType::Line_Y, std::move(complete)));
}

void AbilityManager::Ability_CrossButterfly(Action complete) {
    StartRoutine(Co_Ability_ButterflyPair(ItemType::Line_C, std::move(complete)));
}

void AbilityManager::Ability_BombButterfly(Action complete) {
    StartRoutine(Co_Ability_ButterflyPair(ItemType::Bomb, std::move(complete)));
}

Routine AbilityManager::Co_Ability_ButterflyPair(ItemType carried, Action complete) {
    // Read before the first wait and kept in the routine's frame, so that all later steps work on
    // the same pair.
    const SwappedPair pair;
    StartCombineEffect(pair.a.Get(), pair.b.Get(), /*size=*/2, /*dist=*/0.8f, /*effectCount=*/1);
    co_await Seconds(kPairPoseSeconds);
    EndCombineEffect(pair.a.Get(), pair.b.Get());
    co_await Seconds(kPairMoveSeconds);

    pair.Dismiss();
    complete();
    if (carried == ItemType::Butterfly) {
        // Two butterflies in the first piece's colour and one in the second's. As cargo, Butterfly
        // matches no case in Arrive, so these three only hit their target cells.
        for (const ColorType color : {pair.a.color, pair.a.color, pair.b.color}) {
            Ability_Butterfly(pair.center, color, carried);
        }
    } else {
        // The piece that is not the cargo is the butterfly, and the new one takes its colour.
        Ability_Butterfly(pair.center, pair.Besides(carried).color, carried);
    }
}

// Lines and crosses.

void AbilityManager::Ability_LineLine(ColorType color, Action complete) {
    StartRoutine(Co_Ability_LineLine(color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_LineLine(ColorType color, Action complete) {
    const SwappedPair pair;
    CombineEffect(pair.a.Get(), pair.b.Get());
    co_await Seconds(kPairPoseSeconds);

    pair.Dismiss();
    complete();
    const bool whole = pair.a && pair.b;
    // One row and one column are fired whatever the two lines were, so two rows swapped together
    // still clear a column. If either piece is missing here, both take `color`.
    Ability_LineX(pair.center, whole ? pair.Of(ItemType::Line_X).color : color);
    Ability_LineY(pair.center, whole ? pair.Besides(ItemType::Line_X).color : color);
}

void AbilityManager::Ability_CrossLine(ColorType color, Action complete) {
    StartRoutine(Co_Ability_CrossLine(color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CrossLine(ColorType color, Action complete) {
    const SwappedPair pair;
    // The first argument is lifted and grows to double size while the second shrinks to half, so
    // the cross swallows the line whichever way round they were swapped.
    CombineEffect(pair.Of(ItemType::Line_C).Get(), pair.Besides(ItemType::Line_C).Get());
    co_await Seconds(kPairPoseSeconds);

    pair.Dismiss();
    complete();
    // Type and colour come from the references, not from the pieces, so this can follow Dismiss.
    const ColorType lineColor = pair.b.type == ItemType::Line_C ? pair.a.color : pair.b.color;
    Ability_LineX(pair.center, lineColor);
    Ability_LineY(pair.center, lineColor);
    Ability_Cross(pair.center, color);
}

// With a bomb.

void AbilityManager::Ability_BombLine(ColorType /*color*/, Action complete) {
    StartRoutine(Co_Ability_BombBands(/*diagonal=*/false, std::move(complete)));
}

void AbilityManager::Ability_BombCross(ColorType /*color*/, Action complete) {
    StartRoutine(Co_Ability_BombBands(/*diagonal=*/true, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombBands(bool diagonal, Action complete) {
    // The freeze is counted, so no early exit may come between here and ThawBoard, or the board
    // would stay still.
    FreezeBoard();
    const SwappedPair pair;
    const PieceRef& line = pair.Besides(ItemType::Bomb);
    CombineEffect(line.Get(), pair.Of(ItemType::Bomb).Get());
    co_await Seconds(kPairPoseSeconds);
    Blink(line, kBlinkSeconds, 1);
    co_await Seconds(kPairMoveSeconds);

    Shake(kBombShake);
    PlaySound("crossbomb");
    const Vector3 center = pair.center->GetBoardPos();
    if (diagonal) {
        m_EffectMgr->GetTwinLineEffect()->LineCEffect(center, line.color, kBandEffectSize);
    } else {
        m_EffectMgr->GetTwinLineEffect()->LineXEffect(center, line.color, kBandEffectSize);
        m_EffectMgr->GetTwinLineEffect()->LineYEffect(center, line.color, kBandEffectSize);
    }
    pair.Dismiss();
    complete();

    // The twelve lines run side by side as routines of their own. Where the centre lies at the
    // edge, a missing neighbour gives a line that ends at once.
    for (const BandLine& band : diagonal ? kDiagonalBands : kStraightBands) {
        StartRoutine(BigShot_Dir(pair.center->Neighbor(band.start), band.heading,
                                 diagonal ? kDiagonalBrustDelay : SerialBrustDelay, pair.center->IsJamBoard,
                                 band.IsOuter()));
    }
    // A fixed time, not the end of the shots: 0.5 s is about eight steps of 0.06 s along a row, or
    // nearly six of 0.085 s along a diagonal. Longer shots go on after the thaw.
    co_await Seconds(kBandFreezeSeconds);
    ThawBoard();
}

void AbilityManager::Ability_BombBomb(Board* /*board*/, int range, Action complete) {
    StartRoutine(Co_Ability_BombBomb(range, std::move(complete)));
}

// Three waits of 0.3 s put the blast 0.9 s after the start. The rings come after `complete`, but
// the routine lasts until the final one, which keeps IsBusy true.
Routine AbilityManager::Co_Ability_BombBomb(int range, Action complete) {
    const SwappedPair pair;
    CombineEffect(pair.a.Get(), pair.b.Get());
    co_await Seconds(kPairMoveSeconds);
    Blink(pair.a, kBlinkSeconds, 1);
    co_await Seconds(kPairMoveSeconds);
    const ItemManager& tints = *ItemManager::Instance;
    m_EffectMgr->BombBigEffect(pair.center->GetBoardPos(),
                               {tints.GetColor(pair.a.color), tints.GetColor(pair.b.color)});
    co_await Seconds(kPairMoveSeconds);

    Shake(kStrongShake);
    PlaySound("bomb");
    pair.Dismiss();
    complete();
    co_await BurstRings(pair.center, range);
}

}  // namespace marzipan
