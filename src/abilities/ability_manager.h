#pragma once

#include <vector>

#include "board/items/piece_ref.h"
#include "core/singleton.h"
#include "platform/system/random.h"

namespace marzipan {

class ButterFlyItem;
class CakePanel;

/// Plays out what special pieces, their combinations, the boosters, cakes, monsters and ghosts do to the board.
///
/// `Ability_X` starts the routine that `Co_Ability_X` returns. Abilities run on this object, so they outlive the piece
/// that started them, and several may run at once. Each calls its `complete` exactly once and releases the cells it
/// reserved, whatever has become of the pieces meanwhile.
class AbilityManager : public Component, public SceneInstance<AbilityManager> {
public:
    /// Seconds from cell to cell along a row or column, along a diagonal, and from ring to ring.
    static constexpr float SerialBrustDelay = 0.06f;
    static constexpr float kDiagonalBrustDelay = 0.08485281f;
    static constexpr float RoundBrustDelay = 0.1f;

    AbilityManager() : SceneInstance(this) {}

    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;

    /// Ends every ability without its completion, with its flights and its own counts of them. For leaving a stage,
    /// before the pool takes the pieces back; `ResetStageState` then lifts what they held on the board and the cakes.
    void Reset();

    /// A blast is still travelling, if only across cells that have nothing to burst.
    bool IsBusy() const { return HasRoutines() || !m_flights.empty(); }

    void Start() override;

    // Single pieces.

    void Ability_LineX(Board* board, ColorType color) { StartRoutine(Co_Ability_LineX(board, color)); }
    void Ability_LineY(Board* board, ColorType color) { StartRoutine(Co_Ability_LineY(board, color)); }
    void Ability_Cross(Board* board, ColorType color) { StartRoutine(Co_Ability_Cross(board, color)); }
    /// With `effect` the piece first blinks for a while.
    void Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete);
    void Ability_BonusCross(Board* board, Action complete);
    /// The pattern is the same for every range.
    void Ability_BonusBomb(Board* board, int range, Action complete);
    /// `combine` is the special that the butterfly carries, if any.
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    void Ability_Rainbow(Board* board, Action complete);

    Routine Co_Ability_LineX(Board* board, ColorType color);
    Routine Co_Ability_LineY(Board* board, ColorType color);
    Routine Co_Ability_Cross(Board* board, ColorType color);
    Routine Co_Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete);
    Routine Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    /// Bursts `board` and the cells beyond it one by one, carrying jam along if `jam` is set.
    Routine Shot_Dir(Board* board, SQR_DIR dir, float delay, bool jam);

    /// Rattles every piece for a few frames, by up to `power` units.
    void Shake(float power) { StartRoutine(Co_Shake(power)); }
    Routine Co_Shake(float power);

    // Combinations of `Item::Swap_A` and `Item::Swap_B`, centred on the cell of the second. `color` is the host's.

    void Ability_ButterflyButterfly(ColorType color, Action complete);
    void Ability_LineXButterfly(Action complete);
    void Ability_LineYButterfly(Action complete);
    void Ability_CrossButterfly(Action complete);
    void Ability_BombButterfly(Action complete);
    void Ability_LineLine(ColorType color, Action complete);
    void Ability_CrossLine(ColorType color, Action complete);
    void Ability_BombLine(ColorType color, Action complete);
    void Ability_BombCross(ColorType color, Action complete);
    void Ability_BombBomb(Board* board, int range, Action complete);

    // Combinations with the rainbow in `board`.

    void Ability_RainbowNormal(Board* board, Action complete);
    void Ability_RainbowButterfly(Board* board, Action complete);
    void Ability_RainbowLine(Board* board, Action complete);
    void Ability_RainbowCross(Board* board, Action complete);
    void Ability_RainbowBomb(Board* board, Action complete);
    void Ability_RainbowRainbow(Board* board, Action complete);

    // Boosters. The caller starts the routine; `complete` is never called. They act on what the cell holds by then.

    Routine Hammer(Board* board, Action complete);
    Routine CrossBomb(Board* board, Action complete);
    /// Strikes the colour that the player `touched`; without one, that of the cell's piece.
    Routine ColorThunder(Board* board, Action complete, ColorType touched = ColorType::None);

    // Cakes and creatures.

    /// `board` is the cake's top left cell; `complete` takes the cake off the board.
    void Ability_CakePanel(Board* board, Action complete);
    /// `complete` puts the new monster into `board`.
    void Ability_JellyMon(Board* board, int range, Action complete);
    void Ability_Ghost(Board* board, Action complete, bool iscombine);

    // Targets.

    /// A cell whose burst helps the goals, or failing that any that can burst; null if there is none.
    Board* GetFlyTargetBoard(bool isJam);
    void GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list);
    /// Appends the cells of the quarters that are not spent yet.
    static void GetRemainCakeBoard(const CakePanel* quarterA, std::vector<Board*>& list);
    static bool IsMissionTargetBoard(Board* board);
    /// A cell with a plain piece at rest; null if there is none.
    Board* GetGhostTargetBoard();

    /// Exchanges as many random pairs as there are elements.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int first = Random::Range(0, count);
            std::swap(list[first], list[Random::Range(0, count)]);
        }
    }

private:
    friend class StageResetTest;

    struct Flight {
        PieceRef butterfly;
        Board* targetBoard = nullptr;
        ItemType combine = ItemType::None;
        bool isJam = false;
    };

    /// The board neither falls nor matches until every freeze has been thawed.
    void FreezeBoard();
    void ThawBoard();
    Routine LandBooster(Board* board);
    /// Bursts those cells, and with `jam` spreads jam over them.
    static void BurstCells(const std::vector<Board*>& cells, bool jam);

    void ShootFrom(Board* source, std::initializer_list<SQR_DIR> dirs, float delay);
    Routine BigShot_Dir(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne);
    Routine BurstRings(Board* center, int rings);
    Routine Co_Ability_BonusBomb(Board* board, Action complete);
    /// The smoke, bang and shake of something heavy coming down on a cell.
    void Thump(Board* board);

    static void CombineEffect(Item* itemA, Item* itemB);
    void StartCombineEffect(Item* itemA, Item* itemB, float size, float dist, int effectCount);
    static void EndCombineEffect(Item* itemA, Item* itemB);
    void Blink(const PieceRef& piece, float seconds, float size);
    Routine Co_Ability_ButterflyPair(ItemType carried, Action complete);
    Routine Co_Ability_LineLine(ColorType color, Action complete);
    Routine Co_Ability_CrossLine(ColorType color, Action complete);
    Routine Co_Ability_BombBands(bool diagonal, Action complete);
    Routine Co_Ability_BombBomb(int range, Action complete);

    static void StartRainBowEffect(Item* item);
    void EndRainBowEffect(Item* item);
    Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, bool isJam, Action complete);
    Routine RainBowColorBrustEffect(std::vector<PieceRef> targetItems, Board* startBoard, float delay);
    Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type, Action complete);
    Routine RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard, ItemType type);
    static void RainbowChangeEffectArrived(Board* targetBoard, ItemType type, bool jam);
    Routine Co_Ability_RainbowRainbow(Action complete);

    void Fly(ButterFlyItem& butterfly, const Flight& flight);
    void Arrive(const Flight& flight);
    void EndFlight(const Flight& flight);
    void AddGoalTargets(bool isJam, std::vector<Board*>& list);

    Routine Co_Ability_CakePanel(Board* board, Action complete);
    Routine Co_Ability_JellyMon(Board* board, int range, Action complete);
    Routine Co_Ability_Ghost(Board* board, Action complete, bool iscombine);
    Routine Haunt(PieceRef ghost, Board* board);

    int m_freezes = 0;
    int m_cakeBlasts = 0;
    /// The butterflies in the air, which no cell holds.
    std::vector<Flight> m_flights;
};

}  // namespace marzipan
