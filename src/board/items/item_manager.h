#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/data/piece_tables.h"
#include "core/singleton.h"
#include "platform/scene/template.h"

namespace marzipan {

class Board;
class MatchManager;

struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    const Template* m_ItemObj = nullptr;
};

/// The factory of pieces, with their tints and fall tuning, and the governor that rations what may spawn.
class ItemManager : public Component, public SceneInstance<ItemManager> {
public:
    /// How much a landing piece squashes.
    enum class ItemHardness { HARD, NORMAL, SOFT };

    ItemManager() : SceneInstance(this) {}

    MatchManager* MatchMgr = nullptr;
    std::vector<ItemObj> List_Item;
    std::array<Color, 6> m_itemColor;

    /// Never null after the first `Init`: a table that cannot be read has no weights.
    std::unique_ptr<MysteryData> m_MysteryData;
    std::unique_ptr<S_TreeData> m_S_TreeData;

    // Falling: speeds in units a second, and what each frame adds to their growth. Create is a fall from a spawn,
    // Exist one from the board.
    float CreateStartSpeed = 7.4f;
    float ExistStartSpeed = 0.6f;
    float CreateAccel = 0.04f;
    float ExistAccel = 0.07f;
    float MaxSpeed = 16;
    bool WaitCreateAnim = true;
    ItemHardness Hardness = ItemHardness::NORMAL;

    // The governor. Interval: moves since the last one that spawned the kind. SpawnCnt and Create: how many, and
    // whether any, this move has spawned.
    int Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    bool Spiral_Create = false;
    int Donut_Interval = 0, Donut_SpawnCnt = 0;
    bool Donut_Create = false;
    int TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    bool TimeBomb_Create = false;
    int Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    bool Mystery_Create = false;
    int Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    bool Chameleon_Create = false;
    int Key_Interval = 0, Key_SpawnCnt = 0;
    bool Key_Create = false;

    /// Begins a stage: reads the tables of mysteries and trees, the first time. `ResetStageState` puts back the
    /// governor's counters that do not carry over.
    void Init();
    /// A pooled object under the game field, waiting for its `Item::Init`; null for a kind without a template.
    SceneObject* CreateItem(ItemType type);
    /// Calls every plain piece back into the pool.
    void Init_ObjectPool_Item();
    /// Any of the six for `None`, white for `Rnd`.
    Color GetColor(ColorType color) const;

    /// May one spawn into that cell now? A yes is counted at once, so the caller must make the piece. `istop` is
    /// false under a spawner of that very kind, which ignores the stage's spawn lines.
    bool IsCreateSpiral(Board* bd, bool istop);
    bool IsCreateDonut(Board* bd);
    bool IsCreateTimeBomb(Board* bd, bool istop);
    bool IsCreateMystery(Board* bd);
    bool IsCreateChameleon(Board* bd);
    bool IsCreateKey(Board* bd, bool istop);

    /// Once for each move that stands.
    void Spiral_IntervalApply();
    void Donut_IntervalApply();
    void TimeBomb_IntervalApply();
    void Mystery_IntervalApply();
    void Chameleon_IntervalApply();
    void Key_IntervalApply();

    /// Counts a spawn that was made without asking.
    void Spiral_ItemCreateApply();
    void Donut_ItemCreateApply();
    void TimeBomb_ItemCreateApply();
    void Mystery_ItemCreateApply();
    void Chameleon_ItemCreateApply();
    void Key_ItemCreateApply();

    void Start() override;
    void OnDestroy() override;

private:
    const Template* FindTemplate(ItemType type) const;
};

}  // namespace marzipan
