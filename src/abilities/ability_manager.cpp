// What all abilities share, and the blasts of single pieces.

#include "abilities/ability_manager.h"

#include "abilities/ability_support.h"
#include "abilities/effects/effect_manager.h"
#include "abilities/effects/twin_line_effect.h"
#include "board/items/item_manager.h"
#include "engine/match_manager.h"
#include "platform/render/sprite_renderer.h"

namespace marzipan {
namespace {

using enum SQR_DIR;

constexpr std::initializer_list<SQR_DIR> kSides = {TOP, BOTTOM, LEFT, RIGHT};
constexpr std::initializer_list<SQR_DIR> kDiagonals = {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT};

constexpr float kFuseStepSeconds = 0.3f;
constexpr float kBonusEffectSize = 0.8f;
constexpr int kShakeFrames = 6;
constexpr float kLeastShake = 0.02f;

/// A spiral or a tree takes the hit and shields the cells behind it.
bool StopsShots(const Board& cell) {
    return cell.Holds(ItemType::Spiral) || cell.GetPanel(PanelType::S_Tree);
}

/// The cells that lie exactly `distance` steps above, below, left and right.
std::vector<Board*> Tips(Board* center, int distance) {
    std::vector<Board*> tips;
    for (const SQR_DIR side : kSides) {
        Board* tip = center;
        // A side that runs off the board gives no tip, so the list may hold fewer than four cells.
        for (int step = 0; tip && step < distance; ++step) tip = tip->Neighbor(side);
        if (tip) tips.push_back(tip);
    }
    return tips;
}

// The size lies between 0.02 and `power`, so no frame of a shake stands still.
float ShakeOffset(float power) {
    const float sign = Random::Looks.Range(0, 2) == 0 ? 1 : -1;
    return sign * Random::Looks.Range(kLeastShake, power);
}

}  // namespace

// None is refused outright, since otherwise colourless pieces would match it. The piece is tested
// first because the cell may be empty.
bool IsColorTarget(const Board& cell, ColorType color) {
    const Item* item = cell.m_item;
    return item && color != ColorType::None && item->m_Color == color && item->m_ItemType != ItemType::JellyMon &&
           !cell.GetPanel(PanelType::Bottle_Cage);
}

// The abilities use both pointers unchecked, so none may start before this has run.
void AbilityManager::Start() {
    m_MatchMgr = MatchManager::Instance;
    m_EffectMgr = EffectManager::Instance;
}

void AbilityManager::Reset() {
    // Routines and tweens stop first, so that no later step and no arrival runs once the
    // butterflies are destroyed.
    StopAllRoutines();
    Tweens::Kill(Object());
    for (const Flight& flight : std::exchange(m_flights, {})) {
        if (flight.butterfly) flight.butterfly->Destroy();
    }
    // Stopped routines never reach their thaw. With a freeze left at 1, the next freeze and thaw
    // would count 2 and 1, and SpecialEffect would stay set.
    m_freezes = m_cakeBlasts = 0;
}

// Counted because abilities overlap: the board is released by the thaw that brings the count back
// to 0. Each call needs exactly one ThawBoard.
void AbilityManager::FreezeBoard() {
    ++m_freezes;
    m_MatchMgr->SpecialEffect = true;
}

void AbilityManager::ThawBoard() {
    m_MatchMgr->SpecialEffect = --m_freezes > 0;
}

Routine AbilityManager::Co_Shake(float power) {
    // Shifts the picture inside each piece, not the piece itself, so tweens that carry pieces are
    // undisturbed. The offset is set afresh each time, not added up, so a final zero undoes the
    // shake.
    const auto offsetPictures = [this](Vector2 offset) {
        for (const Board* cell : m_MatchMgr->m_ListBoard) {
            if (cell->m_item) cell->m_item->m_SpriteRender->Object().SetLocalPosition(offset);
        }
    };
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        offsetPictures({ShakeOffset(power), ShakeOffset(power)});
        co_await NextFrame();
    }
    offsetPictures({0, 0});
}

void AbilityManager::Thump(Board* board) {
    m_EffectMgr->SmokeEffect(board->GetBoardPos());
    PlaySound("bomb");
    Shake(kBombShake);
}

// Lines.

Routine AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, float delay, bool jam) {
    return BigShot_Dir(board, dir, delay, jam, /*noWaitOne=*/false);
}

// A null `board` ends the line at once. With `noWaitOne` the first wait is a single frame: an
// outer line starting left of the centre and heading up bursts the top left cell one frame after
// the middle line bursts the top one. From there both go on at `delay`, nearly level.
Routine AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne) {
    for (Board* cell = board; cell; cell = cell->Neighbor(dir)) {
        cell->Brust(kRangeBurst);
        if (StopsShots(*cell)) co_return;
        // The cell's answer replaces `jam` and is carried to the next one. A cell that stops the
        // shot is left before this step, so the shot brings it no jam.
        jam = cell->JamPanelCreateCountinue(jam);
        co_await (noWaitOne && cell == board ? NextFrame() : Seconds(delay));
    }
}

// The source itself is not burst. `dirs` is used up before the call returns: its array may live no
// longer than the calling expression, so it must not be handed to a routine that waits.
void AbilityManager::ShootFrom(Board* source, std::initializer_list<SQR_DIR> dirs, float delay) {
    PlaySound("line");
    for (const SQR_DIR dir : dirs) StartRoutine(Shot_Dir(source->Neighbor(dir), dir, delay, source->IsJamBoard));
}

Routine AbilityManager::Co_Ability_LineX(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineXEffect(board->GetBoardPos(), color, 1);
    ShootFrom(board, {LEFT, RIGHT}, SerialBrustDelay);
    co_return;
}

Routine AbilityManager::Co_Ability_LineY(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineYEffect(board->GetBoardPos(), color, 1);
    ShootFrom(board, {TOP, BOTTOM}, SerialBrustDelay);
    co_return;
}

Routine AbilityManager::Co_Ability_Cross(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineCEffect(board->GetBoardPos(), color, 1);
    ShootFrom(board, kDiagonals, kDiagonalBrustDelay);
    co_return;
}

// Bombs.

void AbilityManager::BurstCells(const std::vector<Board*>& cells, bool jam) {
    for (Board* cell : cells) {
        cell->Brust(kRangeBurst);
        SpreadJam(*cell, jam);
    }
}

// The centre itself is not burst. The wait follows the last ring too, so a bomb of range 1 bursts
// its ring and, 0.1 s later, the four tips two steps out.
Routine AbilityManager::BurstRings(Board* center, int rings) {
    for (int ring = 1; ring <= rings; ++ring) {
        BurstCells(center->GetBoardAround(ring, /*onlyboundary=*/true), center->IsJamBoard);
        co_await Seconds(RoundBrustDelay);
    }
}

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete) {
    StartRoutine(Co_Ability_Bomb(board, item, range, effect, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete) {
    // The reference still gives the colour after the waits, when the piece may be gone.
    const PieceRef bomb = item;
    if (effect) {
        Blink(bomb, kBlinkSeconds, 1);
        co_await Seconds(kFuseStepSeconds);
    }
    m_EffectMgr->BombEffect(board->GetBoardPos(), ItemManager::Instance->GetColor(bomb.color), 1);
    if (effect) {
        co_await Seconds(kFuseStepSeconds);
        m_EffectMgr->PieceEffect(board->GetBoardPos(), bomb.color);
    }
    Shake(kBombShake);
    PlaySound("bomb");
    // Called unchecked, so a caller with nothing to do passes an empty lambda, as Arrive does.
    // With `effect` it comes after 2 * 0.3 = 0.6 s, and in both cases before the rings.
    complete();

    co_await BurstRings(board, range);
    BurstCells(Tips(board, range + 1), board->IsJamBoard);
}

void AbilityManager::Blink(const PieceRef& piece, float seconds, float size) {
    if (piece) m_EffectMgr->SignEffect(piece->m_SpriteRender, seconds, size);
}

// Bonus pieces.

void AbilityManager::Ability_BonusCross(Board* board, Action complete) {
    m_EffectMgr->GetTwinLineEffect()->LineCEffect(board->GetBoardPos(), board->PieceColor(), kBonusEffectSize);
    PlaySound("line");
    for (const SQR_DIR dir : kDiagonals) {
        board->Brust(kRangeBurst);
        Board* corner = board->Neighbor(dir);
        if (corner) corner->Brust({.range = true, .delay = std::sqrt(SerialBrustDelay), .sound = true});
    }
    // The corners were only given a delayed burst, so this runs before they go off.
    complete();
}

void AbilityManager::Ability_BonusBomb(Board* board, int /*range*/, Action complete) {
    StartRoutine(Co_Ability_BonusBomb(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BonusBomb(Board* board, Action complete) {
    m_EffectMgr->BombEffect(board->GetBoardPos(), ItemManager::Instance->GetColor(board->PieceColor()),
                            kBonusEffectSize);
    co_await Seconds(kFuseStepSeconds);
    Shake(kFaintShake);
    PlaySound("bomb");
    // Distance 1 means the four side neighbours. The cell itself is not burst here.
    BurstCells(Tips(board, 1), /*jam=*/false);
    complete();
}

}  // namespace marzipan
